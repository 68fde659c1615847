#pragma once

#include "engine/core/Math.h"

namespace quendrel {

/// Where a rectangle of the interface lies on the screen. Pixels count from the bottom left corner, +Y up.
struct UiFrame {
    Vec2 origin{0.0f};  ///< Its bottom left corner, in pixels.
    Vec2 size{0.0f};    ///< In its own units.
    Vec2 scale{1.0f};   ///< Pixels to the unit.

    /// From its own units, counted from its bottom left corner, to pixels.
    Vec2 ToScreen(const Vec2& point) const { return origin + point * scale; }

    Vec2 Centre() const { return ToScreen(size * 0.5f); }
    Vec2 Max() const { return ToScreen(size); }

    bool Contains(const Vec2& pixel) const {
        return pixel.x >= origin.x && pixel.y >= origin.y && pixel.x < Max().x && pixel.y < Max().y;
    }
};

}  // namespace quendrel
