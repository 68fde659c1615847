/*
 * Supplies SwingDoor with a pivot, two angles, a sound and a collider switch for a door that turns
 * about the up axis. The resting angle is read from the pivot at start, and the opened one follows
 * from it.
 */
#include "shop/world/InteractableDoor.h"

#include "engine/audio/AudioClip.h"
#include "engine/data/Schema.h"
#include "engine/physics/Collider.h"
#include "shell/audio/SoundManager.h"

namespace quendrel {

void InteractableDoor::Describe(Schema<InteractableDoor>& schema) {
    schema.Inherit<SwingDoor>();
    schema.Field("_doorPivot", &InteractableDoor::_doorPivot).Required();
    schema.Field("_openSound", &InteractableDoor::_openSound);
    schema.Field("_closeSound", &InteractableDoor::_closeSound);
}

void InteractableDoor::OnStart() {
    SwingDoor::OnStart();
    _defaultYRotation = ToEuler(_doorPivot->LocalRotation()).y;
    // A rest of 90 with an opened angle of 90 gives 0.
    _openedYRotation = _defaultYRotation - _doorOpenedAngle;
}

SwingDoor::SwingTarget InteractableDoor::PlanSwing(bool isOpening) {
    return {*_doorPivot, kUp * (isOpening ? _openedYRotation : _defaultYRotation)};
}

void InteractableDoor::PlaySwingSound(bool isOpening) {
    SoundManager::Instance->PlayOneShot(isOpening ? _openSound : _closeSound, Position(), 1.0f, 1.0f);
}

// The door's own collider is off exactly while it is passable.
void InteractableDoor::SetPassable(bool isPassable) { Get<Collider>()->SetEnabled(!isPassable); }

}  // namespace quendrel
