/*
 * Lifts a leaf about X by giving SwingDoor a pivot and target angles, which OnStart works out
 * beforehand. Interact and the offered action ask the same question, whether the player blocks an
 * open door, so the prompt and the result agree. Contact with the player during closing goes to
 * YieldTo instead.
 */
#include "shop/world/FlapDoor.h"

#include "engine/data/Schema.h"
#include "engine/physics/Collider.h"
#include "player/movement/Player.h"

namespace quendrel {

FlapDoor::FlapDoor() { _openPromptText = _closePromptText = _openControlHintText = _closeControlHintText = ""; }

void FlapDoor::Describe(Schema<FlapDoor>& schema) {
    schema.Inherit<SwingDoor>();
    schema.Field("_doorPivot", &FlapDoor::_doorPivot).Required();
    schema.Field("_way", &FlapDoor::_way);
    schema.Check("_inTheWayText", "a text to say why, with a _way",
                 [](const FlapDoor& self) { return !self._way || static_cast<bool>(self._inTheWayText); });
}

void FlapDoor::Interact() {
    if (!IsPlayerInTheWay()) return SwingDoor::Interact();
    SayWhy();
}

bool FlapDoor::GetAnyInteractableAction() { return !IsPlayerInTheWay(); }

void FlapDoor::OnTriggerEnter(Collider& other) {
    if (_currentDoorState == DoorState::Closing && other.Object().Tag() == kPlayerTag) YieldTo(other.Object());
}

void FlapDoor::OnStart() {
    SwingDoor::OnStart();
    const Vec3 pivotAngles = ToEuler(_doorPivot->LocalRotation());
    _defaultXRotation = ToEuler(Rotation()).x;
    // Opening subtracts: a rest of 0 with an opened angle of 90 gives -90.
    _openedXRotation = _defaultXRotation - _doorOpenedAngle;
    _defaultYRotation = pivotAngles.y;
    _defaultZRotation = pivotAngles.z;
}

bool FlapDoor::IsPlayerInTheWay() const {
    // Only the Opened state counts, so a player standing there can still open a closed door.
    // Without a _way the answer is false.
    return _currentDoorState == DoorState::Opened && _way && _way->Detects(Player::Instance->Object());
}

SwingDoor::SwingTarget FlapDoor::PlanSwing(bool isOpening) {
    return {*_doorPivot, {isOpening ? _openedXRotation : _defaultXRotation, _defaultYRotation, _defaultZRotation}};
}

}  // namespace quendrel
