/*
 * Lays out a text, measures it for fitting and paints it over a drop shadow. The text is set
 * directly or resolved from a key, and both ways end in Show, which throws away the cached layout
 * and sizes. These are worked out again when next asked for, so const calls may fill them.
 */
#include "engine/ui/UiText.h"

#include "engine/data/Schema.h"
#include "engine/text/Font.h"
#include "engine/ui/UiPainter.h"

namespace quendrel {
namespace {

constexpr Color kCream{0.953f, 0.902f, 0.812f};
constexpr float kBoundless = 1e5f;      // Units.
constexpr float kShadowOffset = 0.06f;  // Ems, to the right and down.
constexpr float kShadowAlpha = 0.8f;

}  // namespace

UiText::UiText() { tint = kCream; }

void UiText::Describe(Schema<UiText>& schema) {
    schema.Inherit<UiGraphic>();
    schema.Field("text", &UiText::_text);
    schema.Field("key", &UiText::_key);
    schema.Field("fontSize", &UiText::_fontSize).Positive();
    schema.Field("minFontSize", &UiText::_minFontSize);
    schema.Field("lineSpacing", &UiText::_lineSpacing).Positive();
    schema.Field("letterSpacing", &UiText::_letterSpacing);
    schema.Field("align", &UiText::_align);
    schema.Field("wraps", &UiText::_wraps);
}

void UiText::SetText(std::string text) {
    // Cleared so that FollowKey, run on a later change, finds no key and leaves this text alone.
    _key = {};
    Show(std::move(text));
}

int UiText::CharacterCount() const { return static_cast<int>(DecodeUtf8(_text).size()); }

const TextLayout& UiText::LayoutIn(const Vec2& box) const {
    // An emptied box equals no size, so the reset in Show forces a new layout even in the same
    // box.
    if (std::exchange(_layoutBox, box) != box) _layout = TextLayout(Use<Font>(), _text, Style(), box);
    return _layout;
}

float UiText::ContentWidth() const {
    if (!_contentWidth) _contentWidth = TextLayout(Use<Font>(), _text, Style(), Vec2(kBoundless)).extent.x;
    return *_contentWidth;
}

float UiText::ContentHeight(float width) const {
    // Only the latest width is remembered; asking for two widths in turn lays out the text each
    // time.
    if (!_wrappedSize || _wrappedSize->x != width) {
        _wrappedSize = {width, TextLayout(Use<Font>(), _text, Style(), {width, kBoundless}).extent.y};
    }
    return _wrappedSize->y;
}

void UiText::Paint(UiPainter& painter, const UiFrame& frame, float alpha) const {
    const TextLayout& layout = LayoutIn(frame.size);
    const int count = static_cast<int>(layout.letters.size());
    // Clamped at both ends: of 12 letters, a request for 50 draws 12 and one for -3 draws none.
    const std::span letters(layout.letters.begin(), std::clamp(visibleCharacters.value_or(count), 0, count));
    alpha *= tint.a;
    UiFrame shadow = frame;
    // Whole pixels, with halves rounded down: at scale 1, size 24 gives 1.44 and so 1 pixel, while
    // size 8 gives 0.48 and so none.
    shadow.origin += Vec2(1.0f, -1.0f) * std::ceil(layout.size * frame.scale.y * kShadowOffset - 0.5f);
    // Squared so that the shadow fades faster than the text: at alpha 0.5 it is 0.25 * 0.8 = 0.2.
    // It is painted first to lie beneath.
    painter.Letters(letters, layout.size, shadow, {0.0f, 0.0f, 0.0f, alpha * alpha * kShadowAlpha});
    painter.Letters(letters, layout.size, frame, {tint.r, tint.g, tint.b, alpha});
}

void UiText::OnCreate() {
    FollowKey();
    _key.Watch(*this, [this] { FollowKey(); });
}

void UiText::Show(std::string text) {
    // Setting the same text again, even every frame, keeps the caches.
    if (text == _text) return;
    _text = std::move(text);
    _layoutBox.reset();
    _contentWidth.reset();
    _wrappedSize.reset();
}

void UiText::FollowKey() {
    if (_key) Show(_key.Resolve());
}

TextStyle UiText::Style() const { return {_fontSize, _minFontSize, _lineSpacing, _letterSpacing, _align, _wraps}; }

}  // namespace quendrel
