/*
 * Turns pointer events on a control into changes of scale, tint and image, and announces hovers
 * and clicks through two static events. The resting look is recorded on creation, and an unhover
 * goes back to it. Hover, unhover and click do nothing while the visual is unresponsive. A
 * dropdown is locked while its list is open, and the frame step unlocks it once the list has
 * closed.
 */
#include "shell/widgets/ButtonVisual.h"

#include "engine/data/Schema.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiDropdown.h"
#include "shell/widgets/ButtonVisualParentIdentifier.h"

namespace quendrel {

void ButtonVisual::Describe(Schema<ButtonVisual>& schema) {
    using Self = ButtonVisual;
    schema.Field("_button", &Self::_button).Required();
    schema.Field("_transformToScale", &Self::_transformToScale);
    schema.Field("_scale", &Self::_scale);
    schema.Field("_scaleDuration", &Self::_scaleDuration);
    schema.Field("_text", &Self::_text);
    schema.Field("_textColor", &Self::_textColor);
    schema.Field("_image", &Self::_image);
    schema.Field("_imageColor", &Self::_imageColor);
    schema.Field("_onlyShowImageWhenHovered", &Self::_onlyShowImageWhenHovered);
    schema.Field("_ignoreIsVisualInteractable", &Self::_ignoreIsVisualInteractable);
    schema.Field("_parentIdentifier", &Self::_parentIdentifier);
    schema.Field("_enableIsButtonVisualInteractableOnEnable", &Self::_enableIsButtonVisualInteractableOnEnable);
    schema.Operation("SetIsButtonVisualInteractable", &Self::SetIsButtonVisualInteractable);
    // Hover and unhover use the image without a test when this flag is set, so the flag depends on
    // an image being there.
    schema.Check("_onlyShowImageWhenHovered", "an _image to show",
                 [](const Self& self) { return !self._onlyShowImageWhenHovered || self._image; });
}

// Drops the subscribers of every button at once, since the events belong to the class and not to
// one visual.
void ButtonVisual::ResetStaticData() {
    OnAnyUISelected.Clear();
    OnAnyUIClicked.Clear();
}

void ButtonVisual::ButtonHover() {
    if (!IsResponsive()) return;
    ScaleTo(Vec3(_scale, 0.0f));
    if (_text) _text->tint = _textColor;
    if (_onlyShowImageWhenHovered) _image->Object().SetActive(true);
    if (_image) _image->tint = _imageColor;
    OnAnyUISelected.Raise(*this);
}

void ButtonVisual::ButtonUnhover() {
    if (!IsResponsive()) return;
    ScaleTo(_defaultScale);
    if (_onlyShowImageWhenHovered) _image->Object().SetActive(false);
    if (_image) _image->tint = _defaultImageColor;
    if (_text) _text->tint = _defaultTextColor;
}

void ButtonVisual::ButtonClick() {
    if (!IsResponsive()) return;
    if (_parentIdentifier) _parentIdentifier->DisableAllButtons();
    // A click that finds the list open locks the control and leaves the unlocking to `OnFrame`.
    // The lock also makes the interactability test below fail, so the visual stops responding in
    // the meantime.
    if (IsListOpen()) {
        _button->SetInteractable(false);
        _trackingIsExpanded = true;
    }
    if (_text) _text->tint = _defaultTextColor;
    if (_image) _image->tint = _imageColor;
    OnAnyUIClicked.Raise(*this);
    // The control may have been disabled above or by a listener of the event. The look is then
    // reset before the flag is cleared, because `ButtonUnhover` returns at once for an
    // unresponsive visual.
    if (_button->IsInteractable()) return;
    ButtonUnhover();
    _isButtonVisualInteractable = false;
}

void ButtonVisual::RevertButtonVisual() {
    // Comes first for the same reason as after a click: it needs the visual to be still
    // responsive.
    ButtonUnhover();
    _isButtonVisualInteractable = false;
    _trackingIsExpanded = false;  // Or a list that was left open would wake its dropdown in the middle of a fade.
}

// A menu may ask before this visual is created, which would then record the hover look as its own.
void ButtonVisual::CheckIfPointerOverChildTextLabelAndHoverIfTrue() {
    if (IsRunning() && IsPointerOverChildTextLabel()) ButtonHover();
}

void ButtonVisual::CheckIfPointerOverButtonAndHoverIfTrue() {
    if (IsRunning() && IsPointerOverButton()) ButtonHover();
}

bool ButtonVisual::IsPointerOverUIElement(const SceneObject& target) const { return Use<Ui>().IsPointerOver(target); }

bool ButtonVisual::IsPointerOverChildTextLabel() const { return Use<Ui>().IsPointerOverLabelOf(Object()); }

// Needs a control on the object itself, which the label test does not ask for.
bool ButtonVisual::IsPointerOverButton() const { return Get<UiControl>() && IsPointerOverUIElement(Object()); }

void ButtonVisual::OnCreate() {
    if (_transformToScale) _defaultScale = _transformToScale->LocalScale();
    if (_text) _defaultTextColor = _text->tint;
    if (_image) _defaultImageColor = _image->tint;
    if (_onlyShowImageWhenHovered) _image->Object().SetActive(false);
}

void ButtonVisual::OnEnable() {
    if (!_enableIsButtonVisualInteractableOnEnable) return;
    ButtonUnhover();
    _isButtonVisualInteractable = true;
}

void ButtonVisual::OnFrame() {
    if (!_trackingIsExpanded || IsListOpen()) return;
    _button->SetInteractable(true);
    // Set before the hover below, which would otherwise be ignored. The pointer may already rest
    // on the control when the list closes, so the hover is applied without waiting for an enter
    // event.
    _isButtonVisualInteractable = true;
    if (IsPointerOverUIElement(_button->Object())) ButtonHover();
    _trackingIsExpanded = false;
}

bool ButtonVisual::IsListOpen() const {
    // Empty for a control that is no dropdown, so a plain button is not tracked.
    const Ref<UiDropdown> dropdown = _button.As<UiDropdown>();
    return dropdown && dropdown->IsExpanded();
}

void ButtonVisual::ScaleTo(const Vec3& scale) {
    // Unscaled, so the look still changes while the game's time is stopped.
    if (_transformToScale) TweenLocalScale(*_transformToScale, scale, _scaleDuration).Unscaled();
}

}  // namespace quendrel
