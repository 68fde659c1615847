/*
 * Merges several pointers on one control into a single button press: the first holder presses it
 * and the last to leave releases it.
 */
#include "engine/ui/OnScreenButton.h"

#include "engine/data/Schema.h"
#include "engine/input/Input.h"

namespace quendrel {
namespace {

constexpr float kPressedScale = 0.88f;

}  // namespace

void OnScreenButton::Describe(Schema<OnScreenButton>& schema) {
    using Self = OnScreenButton;
    schema.Field("button", &Self::_button).Required();
    schema.Field("face", &Self::_face);
}

void OnScreenButton::OnPointerDown(const UiPointer& pointer) {
    Use<Input>().ClaimPointer(pointer.id);
    // Tested before the pointer is added, so a second finger finds a holder and does not press
    // again.
    if (_holders.empty()) SetPressed(true);
    _holders.push_back(pointer.id);
}

void OnScreenButton::OnPointerUp(const UiPointer& pointer) {
    // The erased count matters: a pointer that OnDisable has already dropped must not cause a
    // second release.
    if (std::erase(_holders, pointer.id) > 0 && _holders.empty()) SetPressed(false);
}

void OnScreenButton::OnDisable() {
    if (!std::exchange(_holders, {}).empty()) SetPressed(false);
}

void OnScreenButton::SetPressed(bool isPressed) {
    Use<Input>().SetScreenButton(_button, isPressed);
    if (_face) _face->SetLocalScale(Vec3(isPressed ? kPressedScale : 1.0f));
}

}  // namespace quendrel
