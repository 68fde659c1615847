/*
 * Answers for single characters of one font file through FreeType: whether there is a glyph, how
 * far it moves the pen, and its coverage in pixels. Advances are read in unscaled font units and
 * cached, so the pixel size that Rasterize sets on the shared face does not touch them.
 */
#include "engine/text/Font.h"

#include <fmt/core.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>

#include <stdexcept>

namespace quendrel {
namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

}  // namespace

struct Font::Face {
    // Closes the face too, as FreeType discards the faces of a library along with it.
    ~Face() { FT_Done_FreeType(library); }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

Font::Font() : _face(std::make_unique<Face>()) {
    if (FT_Init_FreeType(&_face->library) != 0 || FT_New_Face(_face->library, kFontFile, 0, &_face->face) != 0) {
        throw std::runtime_error(fmt::format("Cannot read the font {}: install fonts-wqy-microhei", kFontFile));
    }
}

Font::~Font() = default;

bool Font::HasGlyph(char32_t code) const { return FT_Get_Char_Index(_face->face, code) != 0; }

float Font::Advance(char32_t code) {
    const auto [entry, isNew] = _advances.try_emplace(code, 0.0f);
    // Control characters keep the 0 they were entered with. For the others, 1024 units at 2048 to
    // the em give 0.5.
    if (isNew && code >= U' ') {
        FT_Fixed advance = 0;
        FT_Get_Advance(_face->face, FT_Get_Char_Index(_face->face, code), FT_LOAD_NO_SCALE, &advance);
        entry->second = static_cast<float>(advance) / static_cast<float>(_face->face->units_per_EM);
    }
    return entry->second;
}

GlyphBitmap Font::Rasterize(char32_t code, int pixelsToTheEm) {
    FT_Face face = _face->face;
    if (code <= U' ' || FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelsToTheEm)) != 0 ||
        FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    GlyphBitmap glyph{{bitmap.width, bitmap.rows}, {face->glyph->bitmap_left, face->glyph->bitmap_top}, {}};
    for (std::ptrdiff_t row = 0; row < glyph.size.y; ++row) {
        // Rows may be padded, so the pitch leads from one to the next, while only `width` bytes of
        // each are copied.
        const std::uint8_t* start = bitmap.buffer + row * bitmap.pitch;
        glyph.coverage.insert(glyph.coverage.end(), start, start + bitmap.width);
    }
    return glyph;
}

}  // namespace quendrel
