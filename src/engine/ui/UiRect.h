#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/UiFrame.h"

namespace quendrel {

/// Gives its object a rectangle within the parent's. The object's local position moves it and its local scale
/// scales it about the pivot. An object without one takes its parent's whole rectangle, at the top the screen.
class UiRect final : public Component {
public:
    static void Describe(Schema<UiRect>& schema);

    /// Where it is on the screen now.
    UiFrame Frame() const;

    /// Its size inside a parent of that size.
    Vec2 Measure(const Vec2& parentSize) const;

    /// The frame of `object`, which may have no `UiRect`, when it is anchored in `parent`.
    static UiFrame Place(const SceneObject& object, const UiFrame& parent);

    Vec2 size{0.0f};  ///< Units, on top of what `_stretch` and fitting give; it may be negative.

private:
    Vec2 _anchor{0.5f};          ///< In the parent: [0, 0] is bottom left, [1, 1] top right.
    std::optional<Vec2> _pivot;  ///< The point of this rectangle that lies there; by default the same.
    Vec2 _stretch{0.0f};         ///< The share of the parent's size that it takes.
    bool _fitWidth = false;      ///< To the text or the stack on its object.
    bool _fitHeight = false;
};

}  // namespace quendrel
