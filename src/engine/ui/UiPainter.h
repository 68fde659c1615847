#pragma once

#include <span>

#include "engine/render/QuadBatch.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/UiFrame.h"

namespace quendrel {

class GlyphAtlas;

/// Turns images and texts into the quads of one frame, on whole pixels so that their edges stay sharp.
class UiPainter {
public:
    UiPainter(QuadBatch& batch, GlyphAtlas& atlas, const Vec2& screenSize)
        : _batch(batch), _atlas(atlas), _screenSize(screenSize) {}

    void Fill(const UiFrame& frame, const Color& color, const Texture* sprite);

    /// The sprite's middle third is taken to be of one colour, which is cheaper to draw, or to leave out.
    void Panel(const UiFrame& frame, const Color& color, const Texture& sprite, float corner);

    void Letters(std::span<const TextLayout::Letter> letters, float size, const UiFrame& frame, const Color& color);

private:
    void Add(const Vec2& min, const Vec2& max, const Color& color, const Texture* texture,
             const Vec2& uvMin = Vec2(0.0f), const Vec2& uvMax = Vec2(1.0f));

    QuadBatch& _batch;
    GlyphAtlas& _atlas;
    Vec2 _screenSize;
};

}  // namespace quendrel
