#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace quendrel {

struct GlyphBitmap {
    Int2 size{0};
    Int2 bearing{0};                     ///< From the pen to its top left corner, +Y up.
    std::vector<std::uint8_t> coverage;  ///< Row by row from the top.
};

/// The game's one typeface. Its measures do not depend on the size, so a text breaks alike in every window.
class Font {
public:
    /// Ems from the middle of a line down to its baseline.
    static constexpr float kBaselineDrop = 0.36f;

    Font();
    ~Font();

    bool HasGlyph(char32_t code) const;

    /// Ems.
    float Advance(char32_t code);

    GlyphBitmap Rasterize(char32_t code, int pixelsToTheEm);

private:
    struct Face;

    std::unique_ptr<Face> _face;
    std::unordered_map<char32_t, float> _advances;
};

}  // namespace quendrel
