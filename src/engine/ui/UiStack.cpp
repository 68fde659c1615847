/*
 * Lines up children along one axis, giving each its own slot to be anchored in, and reports the
 * size they need together. Both jobs measure rows against the same kind of room, zero along the
 * line, so that slots and extent agree. Nothing is cached: each query walks the children again.
 */
#include "engine/ui/UiStack.h"

#include "engine/data/Schema.h"
#include "engine/ui/UiParts.h"

namespace quendrel {
namespace {

// A child that is inactive, or whose UiRect is disabled, takes no place and adds no spacing.
const UiRect* RowOf(const SceneObject& child) { return child.IsActiveSelf() ? UiParts(child).rect : nullptr; }

}  // namespace

void UiStack::Describe(Schema<UiStack>& schema) {
    schema.Field("direction", &UiStack::_direction);
    schema.Field("spacing", &UiStack::_spacing);
    schema.Field("padding", &UiStack::_padding);
}

UiFrame UiStack::SlotOf(const SceneObject& child, const UiFrame& frame) const {
    const UiRect* own = RowOf(child);
    if (!own) return frame;

    const int axis = Axis();
    const Vec2 room = Room(frame.size);
    float before = _padding[axis];
    for (const auto& sibling : Object().Children()) {
        if (sibling.get() == &child) break;
        if (const UiRect* row = RowOf(*sibling)) before += row->Measure(room)[axis] + _spacing;
    }

    Vec2 size = room;
    size[axis] = own->Measure(room)[axis];
    Vec2 corner = _padding;
    // Down counts from the top edge although y runs upwards: in a frame 100 high with padding 10,
    // a first row of 20 has its bottom at 70.
    corner[axis] = _direction == StackDirection::Down ? frame.size[axis] - before - size[axis] : before;
    return {frame.ToScreen(corner), size, frame.scale};
}

// Rows stretch across the line only: along it, it is they that give the size.
Vec2 UiStack::Room(const Vec2& size) const {
    Vec2 room = glm::max(size - 2.0f * _padding, 0.0f);
    room[Axis()] = 0.0f;
    return room;
}

Vec2 UiStack::Extent(const Vec2& size) const {
    const int axis = Axis();
    Vec2 extent(0.0f);
    float gap = 0.0f;
    for (const auto& child : Object().Children()) {
        const UiRect* row = RowOf(*child);
        if (!row) continue;
        const Vec2 rowSize = row->Measure(Room(size));
        // The gap is 0 for the first row only, so two rows of 20 with spacing 5 take 45.
        extent[axis] += std::exchange(gap, _spacing) + rowSize[axis];
        extent[1 - axis] = std::max(extent[1 - axis], rowSize[1 - axis]);
    }
    return extent + 2.0f * _padding;
}

}  // namespace quendrel
