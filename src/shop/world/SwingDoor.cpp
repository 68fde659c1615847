/*
 * Swings a door leaf with a rotation tween and stops it from closing in on the player. A press
 * starts Swing, which takes the interactable tag off, swaps the prompts and asks the derived class
 * for a pivot and a target. Each late step checks the leaf's clearance before the swing may count
 * as done; OpenCloseDoorDone then gives the tag back and sets the resting state. A blocked swing
 * turns back or, if it has already given way, waits and tries again.
 */
#include "shop/world/SwingDoor.h"

#include "engine/data/Schema.h"
#include "engine/physics/Collider.h"
#include "player/interaction/PlayerUI.h"
#include "player/movement/Player.h"
#include "player/movement/PlayerClearance.h"

namespace quendrel {
namespace {

constexpr float kHintSeconds = 2.0f;

}  // namespace

void SwingDoor::Describe(Schema<SwingDoor>& schema) {
    using Self = SwingDoor;
    schema.Field("_interactableTag", &Self::_interactableTag);
    schema.Field("_debug", &Self::_debug);
    schema.Field("_disableColliderWhenInteracting", &Self::_disableColliderWhenInteracting);
    schema.Field("_useLocalizedInteractPromptString", &Self::_useLocalizedInteractPromptString);
    schema.Field("_openPromptText", &Self::_openPromptText);
    schema.Field("_closePromptText", &Self::_closePromptText);
    schema.Field("_localizedOpenPromptText", &Self::_localizedOpenPromptText);
    schema.Field("_localizedClosePromptText", &Self::_localizedClosePromptText);
    schema.Field("_useLocalizedControlPromptString", &Self::_useLocalizedControlPromptString);
    schema.Field("_openControlHintText", &Self::_openControlHintText);
    schema.Field("_closeControlHintText", &Self::_closeControlHintText);
    schema.Field("_localizedOpenControlHintText", &Self::_localizedOpenControlHintText);
    schema.Field("_localizedCloseControlHintText", &Self::_localizedCloseControlHintText);
    schema.Field("_timeToOpenCloseDoor", &Self::_timeToOpenCloseDoor);
    schema.Field("_doorOpenedAngle", &Self::_doorOpenedAngle);
    schema.Field("_eventList", &Self::_eventList);
    schema.Field("_inTheWayText", &Self::_inTheWayText);
    schema.Needs<InteractReceiver, Collider>();
}

// A press during a swing, or in the Working state, matches neither branch and does nothing.
void SwingDoor::Interact() {
    if (_debug) Log::Info("Interact");
    if (_currentDoorState == DoorState::Opened) {
        CloseDoor();
    } else if (_currentDoorState == DoorState::Closed) {
        OpenDoor();
    }
}

void SwingDoor::OpenCloseDoorDone() {
    if (_disableColliderWhenInteracting) SetPassable(false);
    Object().SetTag(_interactableTag);
    if (_currentDoorState == DoorState::Closing) {
        if (_debug) Log::Info("Door Closed");
        _currentDoorState = DoorState::Closed;
    } else if (_currentDoorState == DoorState::Opening) {
        if (_debug) Log::Info("Door Opened");
        _currentDoorState = DoorState::Opened;
    }
}

// As a trigger the collider no longer blocks bodies, so a moving leaf does not push them.
void SwingDoor::SetPassable(bool isPassable) { Get<Collider>()->SetTrigger(isPassable); }

void SwingDoor::Swing(DoorState way) {
    const bool isOpening = way == DoorState::Opening;
    if (_debug) Log::Info("{}", isOpening ? "Opening Door" : "Closing Door");
    if (_disableColliderWhenInteracting) SetPassable(true);
    _eventList.Invoke();
    Object().SetTag(kUntagged);
    SwapPrompts(isOpening);
    PlaySwingSound(isOpening);
    _currentDoorState = way;

    const SwingTarget target = PlanSwing(isOpening);
    _isSwingOpening = isOpening;
    // True only for a swing begun by TurnBack. If that one is blocked too, the door waits instead
    // of reversing back and forth.
    _hasGivenWay = _isTurningBack;
    _swingPivot = target.pivot;
    _swingTarget = FromEuler(target.worldAngles);
    // The leaf's present place is taken as clear, so the first check has a rotation to go back to.
    _clearRotation = target.pivot.Rotation();
    StartSwing();
}

// Serves the first try and every retry. A retry is given the full swing time again, however little
// of the way is left.
void SwingDoor::StartSwing() {
    _isWaiting = false;
    _swing = TweenRotation(*_swingPivot, _swingTarget, _timeToOpenCloseDoor).SetEase(Ease::InOutSine);
    if (!_isSwingOpening) _closingTween = _swing;
}

// A swing ends only where the leaf has been let go: its last step, like any other, may be taken back.
void SwingDoor::OnLateFrame() {
    if (_currentDoorState != DoorState::Opening && _currentDoorState != DoorState::Closing) return;
    // The blocked tween was killed, so a retry needs a new one; its clearance is checked from the
    // next late step on.
    if (_isWaiting) return StartSwing();
    if (KeepsClearOfThePlayer() && !_swing.IsRunning()) OpenCloseDoorDone();
}

// Whoever swings a door, its leaf must not pass through the player's view, nor shove the player aside. Each frame in
// which it has moved, it goes back to where it was if the move took it too close, and gives way.
bool SwingDoor::KeepsClearOfThePlayer() {
    const Quat swungTo = _swingPivot->Rotation();
    // A leaf that has not moved passes, even if the player has walked up to it.
    if (!Player::Instance || swungTo == _clearRotation) return true;

    // The shapes are measured at both rotations in turn, so the pivot is set back before the
    // second reading. If the move is refused, it simply stays there.
    const PlayerClearance after = PlayerClearance::From(Get<Collider>()->Shapes());
    _swingPivot->SetRotation(_clearRotation);
    const PlayerClearance before = PlayerClearance::From(Get<Collider>()->Shapes());
    if (after.Closes(before)) {
        _swing.Kill();
        // Where turning back brings it nearer too, it waits, and tries again each frame.
        _isWaiting = _hasGivenWay;
        // An opening door blocked at 40 of 80 degrees turns back towards closed. Blocked again
        // before it has found room, it stops and waits.
        if (!_isWaiting) {
            YieldTo(Player::Instance->Object());
            SayWhy();
        }
        // False keeps OnLateFrame from ending the swing: a killed tween is not running and would
        // pass for a finished one.
        return false;
    }
    _swingPivot->SetRotation(swungTo);
    _clearRotation = swungTo;
    // Once the leaf has moved with room to spare, a later block may turn it back again.
    if (!after.IsTight()) _hasGivenWay = false;
    return true;
}

void SwingDoor::YieldTo(const SceneObject& /*player*/) { TurnBack(); }

void SwingDoor::SayWhy() const {
    if (_inTheWayText)
        Player::Instance->GetPlayerUI()->SetAndShowHintTextBriefly(_inTheWayText.Resolve(), kHintSeconds);
}

void SwingDoor::TurnBack() {
    _swing.Kill();
    // Swing copies this flag while the call below runs, so it can be lowered straight after, and
    // the next press starts an ordinary swing.
    _isTurningBack = true;
    _isSwingOpening ? CloseDoor() : OpenDoor();
    _isTurningBack = false;
}

// An opening door gets the close texts, because closing is what the next press will do.
void SwingDoor::SwapPrompts(bool isOpen) {
    const std::string& prompt = isOpen ? _closePromptText : _openPromptText;
    const LocalizedString& promptKey = isOpen ? _localizedClosePromptText : _localizedOpenPromptText;
    _interactReceiver->SetInteractPromptString(_useLocalizedInteractPromptString ? promptKey.Resolve() : prompt);

    const std::string& hint = isOpen ? _closeControlHintText : _openControlHintText;
    const LocalizedString& hintKey = isOpen ? _localizedCloseControlHintText : _localizedOpenControlHintText;
    _interactReceiver->SetControlPromptString(_useLocalizedControlPromptString ? hintKey.Resolve() : hint);
}

}  // namespace quendrel
