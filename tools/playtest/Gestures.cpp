/*
 * Turns what a player wants to do into pointer, key and button events, and passes them to `Input`
 * through `Feed`. Gestures aimed at a control first ask `Ui` what lies at the chosen pixel, and
 * feed no press if something covers it. `Drive` is the one gesture that lasts: `_thumb` and
 * `_keys` remember what is held between calls, so it takes a call with zero to let go.
 */
#include "playtest/Gestures.h"

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/OnScreenButton.h"
#include "engine/ui/OnScreenStick.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControl.h"
#include "player/camera/Input_SlideOnImage.h"

namespace quendrel {
namespace {

/// The middle of a control, if a press there would reach it.
std::optional<Vec2> ReachableCentre(const SceneObject& control) {
    const Ui& ui = control.GetServices().Use<Ui>();
    const Vec2 centre = ui.FrameOf(control).Centre();
    return ui.ControlAt(centre) == &control ? std::optional(centre) : std::nullopt;
}

}  // namespace

bool TakesPresses(const SceneObject& control) {
    const auto button = control.Get<UiControl>();
    return control.IsActive() && (!button || button->IsInteractable()) && ReachableCentre(control);
}

void Gestures::Feed(const InputEvent& event) const { _services.Use<Input>().Feed(event); }

void Gestures::Tap(Vec2 pixel) const {
    Feed(PointerEvent{PointerPhase::Down, Pointer(), pixel});
    Feed(PointerEvent{PointerPhase::Up, Pointer(), pixel});
}

void Gestures::Tap(Key key) const {
    Feed(KeyEvent{key, true});
    Feed(KeyEvent{key, false});
}

void Gestures::Drive(Vec2 direction) { _style == PlayStyle::Desk ? HoldKeys(direction) : PushStick(direction); }

void Gestures::PushStick(Vec2 direction) {
    const bool isPushed = direction != Vec2(0.0f);
    if (isPushed && !_stick) _stick = _services.Use<Scene>().Root().GetInChildren<OnScreenStick>();
    const auto centre = isPushed && _stick ? ReachableCentre(_stick->Object()) : std::nullopt;
    if (!centre) {
        // Lifts the thumb where it was last and forgets it, so that the release is fed once. This
        // also happens when the stick gets covered in mid-push.
        if (_thumb) Feed(PointerEvent{PointerPhase::Up, kLeftThumb, *std::exchange(_thumb, std::nullopt)});
        return;
    }
    if (!_thumb) Feed(PointerEvent{PointerPhase::Down, kLeftThumb, *centre});
    _thumb = *centre + direction * _stick->Radius() * _services.Use<Ui>().FrameOf(_stick->Object()).scale;
    Feed(PointerEvent{PointerPhase::Move, kLeftThumb, *_thumb});
}

void Gestures::HoldKeys(Vec2 direction) {
    // About the sine of 22.5 degrees, so that a key is held for its own way and for both diagonals
    // beside it. For (0.3, 0.95) the threshold is about 0.38, so W alone is held; for (0.5, 0.87)
    // it is W and D.
    constexpr float kSineOfHalfSector = 0.38f;
    const Int2 keys = Int2(glm::sign(direction)) *
                      Int2(glm::greaterThan(glm::abs(direction), Vec2(glm::length(direction) * kSineOfHalfSector)));
    const auto follow = [this](char key, bool was, bool is) {
        if (was != is) Feed(KeyEvent{static_cast<Key>(key), is});
    };
    follow('w', _keys.y > 0, keys.y > 0);
    follow('s', _keys.y < 0, keys.y < 0);
    follow('d', _keys.x > 0, keys.x > 0);
    follow('a', _keys.x < 0, keys.x < 0);
    _keys = keys;
}

std::optional<Vec2> Gestures::LookSpot() const {
    const Ui& ui = _services.Use<Ui>();
    const Vec2 spot = ui.ScreenFrame().Centre();
    const Ref<SceneObject> control = ui.ControlAt(spot);
    return control && control->Get<Input_SlideOnImage>() ? std::optional(spot) : std::nullopt;
}

bool Gestures::Swipe(Vec2 units) const {
    constexpr Vec2 kDetour{40.0f, 0.0f};  // Pixels. Without it the mouse's shortest swipes would be clicks.
    const auto start = LookSpot();
    if (!start) return false;
    Feed(PointerEvent{PointerPhase::Down, Pointer(), *start});
    Feed(PointerEvent{PointerPhase::Move, Pointer(), *start + kDetour});
    // The end is measured from the start, not from the detour, so the detour adds nothing to the
    // whole movement: 100 units at scale 2 end 200 pixels away.
    Feed(PointerEvent{PointerPhase::Up, Pointer(), *start + units * _services.Use<Ui>().ScreenFrame().scale});
    return true;
}

bool Gestures::TapButton(Button button) const {
    for (const auto& control : _services.Use<Scene>().Root().GetAllInChildren<OnScreenButton>()) {
        // Several controls may press the same button, so the search goes on past those that are
        // covered.
        const auto centre = control->Presses() == button ? ReachableCentre(control->Object()) : std::nullopt;
        if (!centre) continue;
        Tap(*centre);
        return true;
    }
    return false;
}

bool Gestures::Use() const {
    if (_style == PlayStyle::Touch) return TapButton(Button::PadSouth);
    const auto spot = LookSpot();
    // At the desk, a click on the look area is what uses things.
    if (spot) Tap(*spot);
    return spot.has_value();
}

bool Gestures::Drop() const {
    if (_style == PlayStyle::Touch) return TapButton(Button::PadEast);
    // Aimed at no control, so nothing on the screen can cover it.
    Feed(ButtonEvent{Button::MouseRight, true});
    Feed(ButtonEvent{Button::MouseRight, false});
    return true;
}

bool Gestures::Pause() const {
    if (_style == PlayStyle::Touch) return TapButton(Button::PadStart);
    Tap(Key::Escape);
    return true;
}

}  // namespace quendrel
