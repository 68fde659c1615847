#pragma once

#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"

namespace quendrel {

/// Shows one of several options, and on a click a list of them all.
class UiDropdown final : public UiControl {
public:
    static void Describe(Schema<UiDropdown>& schema);

    /// Replaces the options and says which is chosen, without telling the listeners.
    void SetOptions(std::vector<std::string> options, int value);

    int Value() const { return _value; }

    /// Tells the listeners if that is a change, as a pick by the player does.
    void SetValue(int value);

    bool IsExpanded() const { return _list->Object().IsActiveSelf(); }
    void Collapse();

    EventList onValueChange;
    Event<UiDropdown&, int> OnValueChanged;

private:
    void OnCreate() override;
    void OnDisable() override { Collapse(); }
    void Operate() override;

    void AddItem(int index, const Vec2& position, const Vec2& size);
    void KeepListOnScreen();
    void ShowValue();

    Ref<UiText> _caption;
    Ref<UiRect> _list;
    Template<UiButton> _itemTemplate;
    std::vector<LocalizedString> _optionKeys;  ///< The options, unless code sets them.
    Color _chosenColor;                        ///< Of the chosen option's text in the list.

    std::vector<std::string> _options;
    int _value = 0;
    std::vector<Ref<SceneObject>> _items;
};

}  // namespace quendrel
