#pragma once

#include <optional>
#include <string>

#include "engine/localization/LocalizedString.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/IUiContent.h"
#include "engine/ui/UiGraphic.h"

namespace quendrel {

/// A text in its object's rectangle: a plain one, or a key that follows the language.
class UiText final : public UiGraphic, public IUiContent {
public:
    UiText();

    static void Describe(Schema<UiText>& schema);

    const std::string& Text() const { return _text; }
    void SetText(std::string text);

    int CharacterCount() const;

    /// How the text lies in a box of that size.
    const TextLayout& LayoutIn(const Vec2& box) const;

    float ContentWidth() const override;
    float ContentHeight(float width) const override;
    void Paint(UiPainter& painter, const UiFrame& frame, float alpha) const override;

    /// Only so many characters are drawn, each where it stands in the whole text; all of them while empty.
    std::optional<int> visibleCharacters;

private:
    void OnCreate() override;

    void Show(std::string text);
    void FollowKey();
    TextStyle Style() const;

    std::string _text;
    LocalizedString _key;
    float _fontSize = 24.0f;      ///< Units.
    float _minFontSize = 0.0f;    ///< Above 0, a text that overflows shrinks as far as this.
    float _lineSpacing = 1.3f;    ///< Ems.
    float _letterSpacing = 0.0f;  ///< Ems.
    TextAlign _align = TextAlign::Centre;
    bool _wraps = true;

    // Worked out when asked for, and kept until the text or the room for it changes.
    mutable TextLayout _layout;
    mutable std::optional<Vec2> _layoutBox;
    mutable std::optional<float> _contentWidth;
    mutable std::optional<Vec2> _wrappedSize;
};

}  // namespace quendrel
