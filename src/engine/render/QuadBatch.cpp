#include "engine/render/QuadBatch.h"

namespace quendrel {

void QuadBatch::Add(const ScreenArea& area, const Color& color, const Texture* texture, Vec2 uvMin, Vec2 uvMax) {
    AddTurned({area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}}, color, texture, uvMin, uvMax);
}

void QuadBatch::AddTurned(const std::array<Vec2, 4>& corners, const Color& color, const Texture* texture, Vec2 uvMin,
                          Vec2 uvMax) {
    const Pixel pixel = ToPixel(ToVec4(color));
    if (pixel.a == 0) return;
    if (_runs.empty() || _runs.back().texture != texture || _runs.back().clip != _clip) {
        _runs.push_back({texture, _clip, 0});
    }
    ++_runs.back().count;
    _corners.insert(_corners.end(), {{corners[0], uvMin, pixel},
                                     {corners[1], {uvMax.x, uvMin.y}, pixel},
                                     {corners[2], uvMax, pixel},
                                     {corners[3], {uvMin.x, uvMax.y}, pixel}});
}

void QuadBatch::Clear() {
    _corners.clear();
    _runs.clear();
    _clip.reset();
}

}  // namespace quendrel
