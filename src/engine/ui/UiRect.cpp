/*
 * Turns anchor, pivot, stretch and fitted content into a frame in pixels. A rectangle is first
 * measured in units against its parent's size, then shifted so that its pivot lies on the anchor
 * plus the object's local position.
 */
#include "engine/ui/UiRect.h"

#include "engine/data/Schema.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiParts.h"

namespace quendrel {

void UiRect::Describe(Schema<UiRect>& schema) {
    schema.Field("anchor", &UiRect::_anchor);
    schema.Field("pivot", &UiRect::_pivot);
    schema.Field("size", &UiRect::size);
    schema.Field("stretch", &UiRect::_stretch);
    schema.Field("fitWidth", &UiRect::_fitWidth);
    schema.Field("fitHeight", &UiRect::_fitHeight);
}

UiFrame UiRect::Frame() const { return Use<Ui>().FrameOf(Object()); }

Vec2 UiRect::Measure(const Vec2& parentSize) const {
    Vec2 total = size + _stretch * parentSize;
    if (const IUiContent* content = _fitWidth || _fitHeight ? UiParts(Object()).Content() : nullptr) {
        if (_fitWidth) total.x += content->ContentWidth();
        // Height comes second because it depends on the finished width, as when text wraps.
        if (_fitHeight) total.y += content->ContentHeight(total.x);
    }
    return glm::max(total, 0.0f);
}

UiFrame UiRect::Place(const SceneObject& object, const UiFrame& parent) {
    const UiRect* rect = UiParts(object).rect;
    const Vec2 anchor = rect ? rect->_anchor : Vec2(0.5f);
    const Vec2 pivot = rect ? rect->_pivot.value_or(anchor) : anchor;
    const Vec2 size = rect ? rect->Measure(parent.size) : parent.size;
    const Vec2 scale = parent.scale * Vec2(object.LocalScale());
    // In a parent 200 units wide at scale 1, a child 50 wide with anchor and pivot 0.5 starts at
    // 100 - 25 = 75.
    return {parent.ToScreen(anchor * parent.size + Vec2(object.LocalPosition())) - pivot * size * scale, size, scale};
}

}  // namespace quendrel
