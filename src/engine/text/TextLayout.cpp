/*
 * Breaks a text into lines, shrinks it until it fits its box, and places each letter. Characters
 * are decoded and measured in ems once; each smaller size only changes how many ems the box is
 * wide, and the lines are broken anew. The letters are placed last, from the lines and the size
 * that the loop ended on.
 */
#include "engine/text/TextLayout.h"

#include <linebreak.h>

#include <algorithm>
#include <bit>
#include <limits>

#include "engine/text/Font.h"

namespace quendrel {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr float kShrinkStep = 0.95f;
constexpr float kSlack = 1.0001f;  ///< Forgives rounding in a box that was measured from this very text.

struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0.0f;  ///< Ems, without the blanks at its end.
};

bool IsBlank(char32_t code) { return code <= U' '; }
bool IsHangul(char32_t code) { return code >= 0xAC00 && code <= 0xD7A3; }

/// Whether a line may or must end after each character.
std::vector<char> FindBreaks(const std::u32string& text) {
    const std::vector<utf32_t> codes(text.begin(), text.end());
    std::vector<char> breaks(text.size());
    set_linebreaks_utf32(codes.data(), codes.size(), nullptr, breaks.data());

    // Korean sets spaces between its words, and reads best when they stay whole.
    for (std::size_t index = 1; index < text.size(); ++index) {
        if (IsHangul(text[index - 1]) && IsHangul(text[index])) breaks[index - 1] = LINEBREAK_NOBREAK;
    }
    return breaks;
}

struct Paragraphs {
    /// As much as fits into `width` ems. A word too long for any line is cut, and `hasCutWord` set.
    Line NextLine(std::size_t begin, float width, bool& hasCutWord) const {
        Line line{begin, begin};
        Line upToLastBreak = line;
        float pen = 0.0f;
        for (std::size_t index = begin; index < text.size(); ++index) {
            pen += advances[index];
            if (!IsBlank(text[index])) {
                // The first character is taken however wide it is; otherwise a narrow box would
                // yield an empty line, and the loop that asks for lines would not get on.
                if (pen > width * kSlack && index > begin) {
                    // At 0.5 ems a character and a width of 2.5, "ab cdef" overflows at the "e",
                    // so the line goes back to "ab " with a width of 1.
                    if (upToLastBreak.end > begin) return upToLastBreak;
                    hasCutWord = true;
                    return line;
                }
                line.width = pen;
            }
            line.end = index + 1;
            if (breaks[index] == LINEBREAK_MUSTBREAK) break;
            if (breaks[index] == LINEBREAK_ALLOWBREAK) upToLastBreak = line;
        }
        return line;
    }

    std::u32string text;
    // Members are initialized in the order they are declared, so `text` has to stand above this.
    std::vector<char> breaks = FindBreaks(text);
    std::vector<float> advances{};  ///< Ems.
};

/// The share of the spare room that lies to the left of the text, and above it.
Vec2 SpareShares(TextAlign align) {
    constexpr int kColumns = 3;
    // The value 5 is column 2 of row 1: all the spare width lies to the left, and half the spare
    // height above.
    return Vec2(Int2(static_cast<int>(align) % kColumns, static_cast<int>(align) / kColumns)) * 0.5f;
}

}  // namespace

TextLayout::TextLayout(Font& font, std::string_view text, const TextStyle& style, const Vec2& box) : size(style.size) {
    if (text.empty()) return;
    Paragraphs source{DecodeUtf8(text)};
    for (const char32_t code : source.text) source.advances.push_back(font.Advance(code) + style.letterSpacing);

    std::vector<Line> lines;
    for (;; size = std::max(size * kShrinkStep, style.minSize)) {
        const float width = style.wraps ? box.x / size : std::numeric_limits<float>::infinity();
        bool hasCutWord = false;
        lines = {source.NextLine(0, width, hasCutWord)};
        while (lines.back().end < source.text.size()) {
            lines.push_back(source.NextLine(lines.back().end, width, hasCutWord));
        }
        extent = size * Vec2(std::ranges::max(lines, {}, &Line::width).width,
                             static_cast<float>(lines.size()) * style.lineSpacing);
        const bool fits = !hasCutWord && extent.x <= box.x * kSlack && extent.y <= box.y * kSlack;
        // Without a positive minimum the first try stands. With one, a size of 20 and a minimum of
        // 18.5 try 20, 19 and 18.5, and the last is kept even if it does not fit.
        if (fits || !std::isnormal(style.minSize) || style.minSize < 0.0f || size <= style.minSize) break;
    }

    const Vec2 shares = SpareShares(style.align);
    // Measured up from the bottom of the box. Two lines of size 20 and spacing 1, centred in a
    // height of 100, have their top at 70 and the first baseline 17.2 lower, at 52.8.
    Vec2 pen(0.0f, box.y - (box.y - extent.y) * shares.y - size * (style.lineSpacing * 0.5f + Font::kBaselineDrop));
    for (const Line& line : lines) {
        // Each advance includes the letter spacing, so the one after the last letter is taken off,
        // lest it shift the line.
        pen.x = (box.x - (line.width - style.letterSpacing) * size) * shares.x;
        for (std::size_t index = line.begin; index < line.end; ++index) {
            letters.push_back({source.text[index], pen});
            pen.x += source.advances[index] * size;
        }
        pen.y -= size * style.lineSpacing;
    }
}

std::u32string DecodeUtf8(std::string_view text) {
    const auto leadingOnes = [text](std::size_t index) {
        return std::countl_one(static_cast<unsigned char>(text[index]));
    };
    std::u32string codes;
    for (std::size_t index = 0; index < text.size();) {
        const int length = leadingOnes(index);
        // Keeps the payload bits of the first byte: C3 A9 has two leading ones, so C3 gives 3, and
        // 3 * 64 + 0x29 is 0xE9.
        char32_t code = static_cast<unsigned char>(text[index++]) & (0x7FU >> length);
        int found = 1;
        for (; found < length && index < text.size() && leadingOnes(index) == 1; ++found) {
            code = code << 6U | (static_cast<unsigned char>(text[index++]) & 0x3FU);
        }
        // A stray continuation byte has length 1 and is replaced. So is a sequence cut short, once
        // as a whole; the byte that cut it short is then read as a new start.
        const bool isWhole = length == 0 || (length >= 2 && length <= 4 && found == length);
        codes.push_back(isWhole ? code : kReplacement);
    }
    return codes;
}

}  // namespace quendrel
