#include "shop/world/FlapDoor.h"

#include "engine/data/Schema.h"
#include "engine/physics/Collider.h"
#include "player/movement/Player.h"

namespace quendrel {

FlapDoor::FlapDoor() { _openPromptText = _closePromptText = _openControlHintText = _closeControlHintText = ""; }

void FlapDoor::Describe(Schema<FlapDoor>& schema) {
    schema.Inherit<SwingDoor>();
    schema.Field("_doorPivot", &FlapDoor::_doorPivot).Required();
}

void FlapDoor::OnTriggerEnter(Collider& other) {
    if (_currentDoorState == DoorState::Closing && other.Object().Tag() == kPlayerTag) YieldTo(other.Object());
}

void FlapDoor::OnStart() {
    SwingDoor::OnStart();
    const Vec3 pivotAngles = ToEuler(_doorPivot->LocalRotation());
    _defaultXRotation = ToEuler(Rotation()).x;
    _openedXRotation = _defaultXRotation - _doorOpenedAngle;
    _defaultYRotation = pivotAngles.y;
    _defaultZRotation = pivotAngles.z;
}

SwingDoor::SwingTarget FlapDoor::PlanSwing(bool isOpening) {
    return {*_doorPivot, {isOpening ? _openedXRotation : _defaultXRotation, _defaultYRotation, _defaultZRotation}};
}

}  // namespace quendrel
