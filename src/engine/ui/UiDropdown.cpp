/*
 * Shows a chosen option in a caption and, when operated, builds a list of buttons from a template
 * to choose another. The items live only while the list is open: Operate creates them and Collapse
 * destroys them. A click on an item closes the list and goes through SetValue, which updates the
 * caption and tells the listeners.
 */
#include "engine/ui/UiDropdown.h"

#include "engine/data/Schema.h"
#include "engine/ui/Ui.h"

namespace quendrel {
namespace {

constexpr float kListPadding = 6.0f;  // Units.
constexpr int kRowsPerColumn = 8;

}  // namespace

void UiDropdown::Describe(Schema<UiDropdown>& schema) {
    using Self = UiDropdown;
    schema.Field("caption", &Self::_caption).Required();
    schema.Field("list", &Self::_list).Required();
    schema.Field("itemTemplate", &Self::_itemTemplate)
        .Required()
        .Must("a button with a UiRect and a UiText", [](const Template<UiButton>& item) {
            return item && item->Get<UiRect>() && item.Object().GetInChildren<UiText>();
        });
    schema.Field("optionKeys", &Self::_optionKeys);
    schema.Field("value", &Self::_value);
    schema.Field("chosenColor", &Self::_chosenColor);
    schema.Field("onValueChange", &Self::onValueChange);
    schema.Operation("Collapse", &Self::Collapse);
}

void UiDropdown::SetOptions(std::vector<std::string> options, int value) {
    // Open items carry indices into the old options, so they must go before the options change.
    Collapse();
    _options = std::move(options);
    _value = value;
    ShowValue();
}

void UiDropdown::SetValue(int value) {
    // An index out of range is ignored, and setting the current value again tells nobody.
    if (value == _value || value < 0 || value >= std::ssize(_options)) return;
    _value = value;
    ShowValue();
    onValueChange.Invoke();
    // A listener that has set another value has told of that one already.
    if (_value == value) OnValueChanged.Raise(*this, value);
}

void UiDropdown::Collapse() {
    if (_list) _list->Object().SetActive(false);
    // The list is emptied before the first item is destroyed, and an item that is already gone is
    // skipped.
    for (const Ref<SceneObject>& item : std::exchange(_items, {})) {
        if (item) item->Destroy();
    }
}

void UiDropdown::OnCreate() {
    // Options set from code before creation take precedence over the keys.
    if (!_options.empty()) return;
    for (const LocalizedString& key : _optionKeys) _options.push_back(key.Resolve());
    ShowValue();
}

// A long list is set in columns: all of it is in reach without scrolling.
void UiDropdown::Operate() {
    if (_options.empty() || IsExpanded()) return;
    const int count = static_cast<int>(_options.size());
    // Both divisions round up: 20 options need 3 columns of at most 8, which are then evened out
    // to 7 rows, filled 7, 7 and 6.
    const int columns = (count - 1) / kRowsPerColumn + 1;
    const int rows = (count - 1) / columns + 1;
    Vec2 cell = _itemTemplate->Get<UiRect>()->size;
    // Narrows the cells until all columns fit the least screen width: with 3 columns a cell is at
    // most (960 - 12) / 3 = 316 units wide.
    cell.x = std::min(cell.x, (Ui::kLeastSize.x - 2.0f * kListPadding) / static_cast<float>(columns));

    for (int index = 0; index < count; ++index) {
        // Fills column by column: with 7 rows, index 8 lands in column 1, row 1. The y is negated
        // below because the rows run downwards while +Y is up.
        const Vec2 corner = cell * Vec2(Int2(index / rows, index % rows)) + kListPadding;
        AddItem(index, {corner.x, -corner.y}, cell);
    }
    // The padding counts twice, once for each side.
    _list->size = cell * Vec2(columns, rows) + 2.0f * kListPadding;
    KeepListOnScreen();
    _list->Object().SetActive(true);
}

void UiDropdown::AddItem(int index, const Vec2& position, const Vec2& size) {
    UiButton& item = _itemTemplate.Instantiate({.parent = &_list->Object(), .active = true});
    _items.emplace_back(item.Object());
    item.Object().SetLocalPose({.position = Vec3(position, 0.0f)});
    item.Get<UiRect>()->size = size;

    const Ref<UiText> label = item.Object().GetInChildren<UiText>();
    label->SetText(_options[static_cast<std::size_t>(index)]);
    if (index == _value) label->tint = _chosenColor;

    item.OnClicked.Subscribe(this, [this, index] {
        // Closing first means that listeners to the change find the list collapsed.
        Collapse();
        SetValue(index);
    });
}

void UiDropdown::KeepListOnScreen() {
    // Measured from its resting place; otherwise the shift from an earlier opening would be
    // counted in.
    _list->Object().SetLocalPosition(Vec3(0.0f));
    const UiFrame list = _list->Frame();
    // Each term is zero on a side that fits. A list that sticks out 30 pixels on the right gets
    // -30, which at scale 1.5 moves it by -20 units.
    const Vec2 shift = glm::max(-list.origin, 0.0f) + glm::min(Use<Ui>().ScreenFrame().Max() - list.Max(), 0.0f);
    _list->Object().SetLocalPosition(Vec3(shift / list.scale, 0.0f));
}

void UiDropdown::ShowValue() {
    // A negative value becomes a huge index and fails the bounds test, so the caption is empty, as
    // it is for a value past the end.
    const auto index = static_cast<std::size_t>(_value);
    _caption->SetText(index < _options.size() ? _options[index] : std::string());
}

}  // namespace quendrel
