#pragma once

#include <vector>

#include "engine/render/Texture.h"

namespace quendrel {

/// In pixels from the top left corner of the screen.
struct ScreenArea {
    Vec2 min{0.0f};
    Vec2 max{0.0f};
};

/// The interface of one frame: flat quads, drawn in order over the finished picture at the display's full
/// resolution. Every pixel covered costs time, so leave out what cannot be seen.
class QuadBatch {
public:
    struct Corner {
        Vec2 position;
        Vec2 uv;
        Pixel color;
    };

    /// Quads that follow each other and have the same texture.
    struct Run {
        const Texture* texture;
        std::size_t count;
    };

    /// Without a texture the quad is of plain `color`. A texture must live until the frame is drawn.
    void Add(const ScreenArea& area, const Color& color, const Texture* texture = nullptr, Vec2 uvMin = Vec2(0.0f),
             Vec2 uvMax = Vec2(1.0f));

    void Clear();

    const std::vector<Corner>& Corners() const { return _corners; }
    const std::vector<Run>& Runs() const { return _runs; }

private:
    std::vector<Corner> _corners;
    std::vector<Run> _runs;
};

}  // namespace quendrel
