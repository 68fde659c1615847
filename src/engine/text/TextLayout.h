#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace quendrel {

class Font;

enum class TextAlign { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

struct TextStyle {
    float size = 24.0f;          ///< The height of an em, in the units of the box.
    float minSize = 0.0f;        ///< Above 0, a text that overflows its box shrinks as far as this.
    float lineSpacing = 1.3f;    ///< Ems.
    float letterSpacing = 0.0f;  ///< Ems.
    TextAlign align = TextAlign::Centre;
    bool wraps = true;
};

/// A text broken into lines and set in a box, whose bottom left corner is the origin.
struct TextLayout {
    struct Letter {
        char32_t code = 0;
        Vec2 pen{0.0f};  ///< On the baseline.
    };

    TextLayout() = default;
    TextLayout(Font& font, std::string_view text, const TextStyle& style, const Vec2& box);

    std::vector<Letter> letters;  ///< One for each character, blanks included.
    float size = 0.0f;            ///< After shrinking.
    Vec2 extent{0.0f};
};

/// A byte that is not UTF-8 becomes the replacement character.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace quendrel
