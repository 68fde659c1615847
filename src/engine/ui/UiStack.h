#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/IUiContent.h"
#include "engine/ui/UiFrame.h"

namespace quendrel {

enum class StackDirection { Down, Up, Right };

/// Lines up the active children that have a `UiRect`, from one edge of its rectangle. Across the line each keeps its
/// own anchor, and its local position and scale still move it from its place.
class UiStack final : public Component, public IUiContent {
public:
    static void Describe(Schema<UiStack>& schema);

    /// The part of `frame`, this object's, that a child is anchored in.
    UiFrame SlotOf(const SceneObject& child, const UiFrame& frame) const;

    float ContentWidth() const override { return Extent(Vec2(0.0f)).x; }
    float ContentHeight(float width) const override { return Extent({width, 0.0f}).y; }

private:
    int Axis() const { return _direction == StackDirection::Right ? 0 : 1; }
    Vec2 Room(const Vec2& size) const;
    Vec2 Extent(const Vec2& size) const;

    StackDirection _direction = StackDirection::Down;
    float _spacing = 0.0f;  ///< Units.
    Vec2 _padding{0.0f};    ///< Units at each side, and at top and bottom.
};

}  // namespace quendrel
