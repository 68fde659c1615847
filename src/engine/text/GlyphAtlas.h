#pragma once

#include <map>
#include <memory>

#include "engine/render/Texture.h"

namespace quendrel {

class Font;

/// The glyphs in use, each at the size it is drawn at, packed into one texture as they are first asked for.
class GlyphAtlas {
public:
    struct Glyph {
        Vec2 min{0.0f};  ///< Pixels from the pen, +Y up. Both are zero when there is nothing to draw.
        Vec2 max{0.0f};
        Vec2 uvMin{0.0f};  ///< At its top left corner.
        Vec2 uvMax{0.0f};
    };

    explicit GlyphAtlas(Font& font) : _font(font) {}

    /// A glyph that finds no room is blank until the next `MakeRoom`.
    const Glyph& Find(char32_t code, int pixelsToTheEm);
    const Texture& GetTexture();

    /// Between frames: starts afresh if the texture has filled up.
    void MakeRoom();

    /// Glyphs that were found under another edition are gone.
    int Edition() const { return _edition; }

private:
    Glyph Pack(char32_t code, int pixelsToTheEm);

    Font& _font;
    std::unique_ptr<Texture> _texture;
    std::map<std::pair<int, char32_t>, Glyph> _glyphs;
    int _side = 1024;  ///< Pixels.
    Int2 _cursor{0};
    int _rowHeight = 0;
    bool _isFull = false;
    int _edition = 0;
};

}  // namespace quendrel
