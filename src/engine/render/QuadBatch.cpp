/*
 * Gathers quads as four corners each, with runs that tell how many successive quads share a
 * texture.
 */
#include "engine/render/QuadBatch.h"

namespace quendrel {

void QuadBatch::Add(const ScreenArea& area, const Color& color, const Texture* texture, Vec2 uvMin, Vec2 uvMax) {
    const Pixel pixel = ToPixel(ToVec4(color));
    // Fully transparent quads are dropped before they can start a run.
    if (pixel.a == 0) return;
    // Only the last run can grow, because quads must keep their order: textures A, B, A make three
    // runs.
    if (_runs.empty() || _runs.back().texture != texture) _runs.push_back({texture, 0});
    ++_runs.back().count;
    _corners.insert(_corners.end(), {{area.min, uvMin, pixel},
                                     {{area.max.x, area.min.y}, {uvMax.x, uvMin.y}, pixel},
                                     {area.max, uvMax, pixel},
                                     {{area.min.x, area.max.y}, {uvMin.x, uvMax.y}, pixel}});
}

void QuadBatch::Clear() {
    _corners.clear();
    _runs.clear();
}

}  // namespace quendrel
