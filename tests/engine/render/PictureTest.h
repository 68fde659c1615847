#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "support/EngineTest.h"
#include "support/ScreenPoint.h"

namespace quendrel {

/// Draws with the real renderer into a small offscreen window, and reads the pixels back.
class PictureTest : public EngineTest {
protected:
    static constexpr Int2 kSize{320, 180};
    static constexpr Vec3 kBlack{0.0f};
    static constexpr Vec3 kWhite{1.0f};
    static constexpr Vec3 kRed{1.0f, 0.0f, 0.0f};
    static constexpr Vec3 kGreen{0.0f, 1.0f, 0.0f};
    static constexpr Vec3 kBlue{0.0f, 0.0f, 1.0f};

    PictureTest() { options.display = {DisplayKind::Offscreen, kSize, false}; }

    /// From the top left corner.
    Vec3 ColorAt(Int2 pixel) { return Vec3(Use<Renderer>().Screenshot().At(pixel.x, pixel.y)) / 255.0f; }

    /// Where the main camera sees a point of the world.
    Vec3 ColorOf(const Vec3& point) {
        const Vec2 seen = ScreenPointOf(point, *Camera::Main(GetEngine().GetServices()));
        return ColorAt(Vec2(seen.x, static_cast<float>(Use<Display>().Size().y) - seen.y));
    }
    float BrightnessOf(const Vec3& point) { return ColorOf(point).g; }

    static auto Is(const Vec3& color) { return IsNear(color, 0.04f); }
};

}  // namespace quendrel
