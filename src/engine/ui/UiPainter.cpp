/*
 * Snaps images, panels and letters to whole pixels and passes them to the quad batch. The public
 * calls work out corners with +Y up, and their quads go through one last step that drops what
 * would not show and flips the rest to count from the top. Letters also draw on the glyph atlas.
 */
#include "engine/ui/UiPainter.h"

#include "engine/text/GlyphAtlas.h"

namespace quendrel {
namespace {

constexpr float kFaintest = 0.5f / 255.0f;
constexpr float kLargestGlyph = 256.0f;  // Pixels to the em. A larger text is stretched from that.
constexpr int kSlices = 3;

}  // namespace

void UiPainter::Fill(const UiFrame& frame, const Color& color, const Texture* sprite) {
    Add(glm::round(frame.origin), glm::round(frame.Max()), color, sprite);
}

void UiPainter::Panel(const UiFrame& frame, const Color& color, const Texture& sprite, float corner) {
    const Vec2 min = glm::round(frame.origin);
    const Vec2 max = glm::round(frame.Max());
    // Opposite corners must not overlap: one of 20 pixels in a panel 30 pixels wide is cut to 15.
    const Vec2 inset = glm::min(glm::round(corner * frame.scale), (max - min) * 0.5f);
    const std::array cuts{min, min + inset, max - inset, max};

    // The single centre pixel stands for the middle third; if it is transparent, Add drops the
    // quad.
    const Vec4 middle = ToVec4(color) * Vec4(sprite.Pixels().At(sprite.Size().x / 2, sprite.Size().y / 2)) / 255.0f;
    Add(cuts[1], cuts[2], {middle.r, middle.g, middle.b, middle.a}, nullptr);
    for (std::size_t row = 0; row < kSlices; ++row) {
        for (std::size_t column = 0; column < kSlices; ++column) {
            if (row == 1 && column == 1) continue;
            // Row 0 is the lowest on screen and takes slice 2, which is v from 2/3 to 1.
            const Vec2 slice(column, kSlices - 1 - row);
            Add({cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}, color, &sprite,
                slice / Vec2(kSlices), (slice + 1.0f) / Vec2(kSlices));
        }
    }
}

void UiPainter::Letters(std::span<const TextLayout::Letter> letters, float size, const UiFrame& frame,
                        const Color& color) {
    const float pixels = std::round(size * frame.scale.y);
    // Put as a negation so that NaN is refused too; a zero scale also stops here, before it is
    // divided by.
    if (!(pixels >= 1.0f)) return;
    const float drawnAt = std::min(pixels, kLargestGlyph);
    // Text of 512 pixels uses glyphs drawn at 256, stretched by 2; an uneven scale widens or
    // narrows x only.
    const Vec2 stretch = frame.scale / frame.scale.y * (pixels / drawnAt);
    for (const TextLayout::Letter& letter : letters) {
        const GlyphAtlas::Glyph& glyph = _atlas.Find(letter.code, static_cast<int>(drawnAt));
        const Vec2 pen = glm::round(frame.ToScreen(letter.pen));
        Add(pen + glyph.min * stretch, pen + glyph.max * stretch, color, &_atlas.GetTexture(), glyph.uvMin,
            glyph.uvMax);
    }
}

// The batch counts from the top of the screen.
void UiPainter::Add(const Vec2& min, const Vec2& max, const Color& color, const Texture* texture, const Vec2& uvMin,
                    const Vec2& uvMax) {
    const Vec2 seen = glm::min(max, _screenSize) - glm::max(min, 0.0f);
    if (color.a < kFaintest || seen.x <= 0.0f || seen.y <= 0.0f) return;
    _batch.Add({{min.x, _screenSize.y - max.y}, {max.x, _screenSize.y - min.y}}, color, texture, uvMin, uvMax);
}

}  // namespace quendrel
