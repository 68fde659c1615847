/*
 * Declares the visual layer of a control. Pointer events arrive through the listener interface and
 * end in the same public methods that other code can call directly. The first fields are set up
 * through the schema, and the last ones hold the recorded resting look and the current state.
 */
#pragma once

#include "engine/ui/UiControl.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace quendrel {

// Only declared, because its own header includes this one.
class ButtonVisualParentIdentifier;

/// The hover and click look of one menu control. It does not respond until its menu lets it.
class ButtonVisual final : public Component, public IPointerListener {
public:
    static inline Event<ButtonVisual&> OnAnyUISelected;
    static inline Event<ButtonVisual&> OnAnyUIClicked;

    static void Describe(Schema<ButtonVisual>& schema);
    static void ResetStaticData();

    void OnPointerEnter(const UiPointer& /*pointer*/) override { ButtonHover(); }
    void OnPointerExit(const UiPointer& /*pointer*/) override { ButtonUnhover(); }
    void OnPointerClick(const UiPointer& /*pointer*/) override { ButtonClick(); }

    void ButtonHover();
    void ButtonUnhover();
    void ButtonClick();
    void RevertButtonVisual();
    // Changes the flag and not the look. Clearing it during a hover leaves the hover look in
    // place, whereas `RevertButtonVisual` resets the look first.
    void SetIsButtonVisualInteractable(bool isButtonVisualInteractable) {
        _isButtonVisualInteractable = isButtonVisualInteractable;
    }

    void CheckIfPointerOverChildTextLabelAndHoverIfTrue();
    void CheckIfPointerOverButtonAndHoverIfTrue();
    bool IsPointerOverUIElement(const SceneObject& target) const;
    bool IsPointerOverChildTextLabel() const;
    bool IsPointerOverButton() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    // The second flag overrides the first, so a visual that has it set responds even after a
    // revert.
    bool IsResponsive() const { return _isButtonVisualInteractable || _ignoreIsVisualInteractable; }
    bool IsListOpen() const;
    void ScaleTo(const Vec3& scale);

    Ref<UiControl> _button;
    Ref<SceneObject> _transformToScale;
    // The scale to reach, not a factor: an object resting at 2 goes to 1.05 on hover, not to 2.1.
    Vec2 _scale{1.05f};
    float _scaleDuration = 0.1f;  ///< Unscaled seconds.
    Ref<UiText> _text;
    Color _textColor;
    Ref<UiImage> _image;
    Color _imageColor;
    bool _onlyShowImageWhenHovered = false;
    bool _ignoreIsVisualInteractable = false;
    Ref<ButtonVisualParentIdentifier> _parentIdentifier;
    bool _enableIsButtonVisualInteractableOnEnable = false;

    Vec3 _defaultScale{1.0f};
    Color _defaultTextColor;
    Color _defaultImageColor;
    bool _isButtonVisualInteractable = false;
    // Set by a click that finds the list open; cleared when the list has closed or the visual is
    // reverted.
    bool _trackingIsExpanded = false;
};

}  // namespace quendrel
