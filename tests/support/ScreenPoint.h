#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Display.h"

namespace quendrel {

/// Where a camera draws a point that is ahead of it, in pixels from the bottom left corner.
inline Vec2 ScreenPointOf(const Vec3& point, const Camera& camera) {
    const Vec4 clip = camera.WorldToClip() * Vec4(point, 1.0f);
    return (Vec2(clip) / clip.w + 1.0f) * 0.5f * Vec2(camera.Use<Display>().Size());
}

}  // namespace quendrel
