/*
 * Packs glyphs into one texture, row below row, and remembers where each went. Find packs a glyph
 * when it is first asked for; one that finds no room sets a flag, upon which MakeRoom drops
 * texture and glyphs alike and raises the edition.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/text/Font.h"

namespace quendrel {
namespace {

constexpr int kMargin = 1;  // Pixels of nothing round each glyph, for its edges to be smoothed into.
constexpr int kLargestSide = 2048;
constexpr Pixel kBlank{255, 255, 255, 0};

}  // namespace

const GlyphAtlas::Glyph& GlyphAtlas::Find(char32_t code, int pixelsToTheEm) {
    const auto [entry, isNew] = _glyphs.try_emplace({pixelsToTheEm, code});
    // Blank results are remembered as well, so a character with nothing to draw is rasterized once
    // per size and edition.
    if (isNew) entry->second = Pack(code, pixelsToTheEm);
    return entry->second;
}

const Texture& GlyphAtlas::GetTexture() {
    if (!_texture) _texture = std::make_unique<Texture>(Bitmap(Int2(_side), kBlank));
    return *_texture;
}

void GlyphAtlas::MakeRoom() {
    if (!std::exchange(_isFull, false)) return;
    // The side goes from 1024 to 2048 and stays there; from then on a full texture is only
    // emptied.
    _side = std::min(_side * 2, kLargestSide);
    _texture.reset();
    _glyphs.clear();
    _cursor = Int2(0);
    _rowHeight = 0;
    ++_edition;
}

GlyphAtlas::Glyph GlyphAtlas::Pack(char32_t code, int pixelsToTheEm) {
    const GlyphBitmap bitmap = _font.Rasterize(code, pixelsToTheEm);
    if (bitmap.coverage.empty()) return {};

    GetTexture();
    const Int2 cell = bitmap.size + 2 * kMargin;
    // The next row begins below the tallest cell of this one.
    if (_cursor.x + cell.x > _side) _cursor = {0, _cursor.y + std::exchange(_rowHeight, 0)};
    if (_cursor.y + cell.y > _side) {
        _isFull = true;
        return {};
    }
    const Int2 corner = _cursor;
    _cursor.x += cell.x;
    _rowHeight = std::max(_rowHeight, cell.y);

    const Int2 origin = corner + kMargin;
    auto coverage = bitmap.coverage.begin();
    for (int y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x) _texture->Paint(origin.x + x, origin.y + y).a = *coverage++;
    }

    // The margin is part of the quad: a 5 by 7 bitmap with bearing (1, 7) has a 7 by 9 cell,
    // reaching from (0, -1) to (7, 8).
    const Int2 topLeft = bitmap.bearing + Int2(-kMargin, kMargin);
    const auto side = static_cast<float>(_side);
    return {Vec2(topLeft.x, topLeft.y - cell.y), Vec2(topLeft.x + cell.x, topLeft.y), Vec2(corner) / side,
            Vec2(corner + cell) / side};
}

}  // namespace quendrel
