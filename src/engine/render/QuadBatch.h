#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/Texture.h"

namespace quendrel {

/// In pixels from the top left corner of the screen.
struct ScreenArea {
    Vec2 min{0.0f};
    Vec2 max{0.0f};

    bool operator==(const ScreenArea&) const = default;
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

    /// Quads that follow each other and are drawn alike.
    struct Run {
        const Texture* texture;
        std::optional<ScreenArea> clip;
        int count;
    };

    /// Without a texture the quad is of plain `color`. A texture must live until the frame is drawn.
    void Add(const ScreenArea& area, const Color& color, const Texture* texture = nullptr, Vec2 uvMin = Vec2(0.0f),
             Vec2 uvMax = Vec2(1.0f));

    /// For a turned quad: its corners clockwise from the top left.
    void AddTurned(const std::array<Vec2, 4>& corners, const Color& color, const Texture* texture = nullptr,
                   Vec2 uvMin = Vec2(0.0f), Vec2 uvMax = Vec2(1.0f));

    /// Cuts off the quads that are added from now on.
    void SetClip(const std::optional<ScreenArea>& clip) { _clip = clip; }
    void Clear();

    const std::vector<Corner>& Corners() const { return _corners; }
    const std::vector<Run>& Runs() const { return _runs; }

private:
    std::vector<Corner> _corners;
    std::vector<Run> _runs;
    std::optional<ScreenArea> _clip;
};

}  // namespace quendrel
