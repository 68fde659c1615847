/*
 * Swings a door open with a chime and, if asked to, shuts it again after a fixed wait. Both swings
 * are measured from the yaw read at the start step, so they do not drift with use.
 */
#include "shop/world/EntranceDoor.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/data/Schema.h"
#include "shell/audio/SoundManager.h"

namespace quendrel {
namespace {

constexpr float kOpenSeconds = 3.0f;
constexpr float kLeastChime = 0.8f;  // Of its volume, and of its pitch.

}  // namespace

void EntranceDoor::Describe(Schema<EntranceDoor>& schema) {
    schema.Field("_doorPivot", &EntranceDoor::_doorPivot).Required();
    schema.Field("_doorOpenedAngle", &EntranceDoor::_doorOpenedAngle);
    schema.Field("_timeToOpenCloseDoor", &EntranceDoor::_timeToOpenCloseDoor);
    schema.Field("_openSound", &EntranceDoor::_openSound);
    schema.Field("_autoCloseDoor", &EntranceDoor::_autoCloseDoor);
}

void EntranceDoor::OpenDoorWithCloseDoorTimer() {
    const float volume = Use<Random>().Range(kLeastChime, 1.0f);
    const float pitch = Use<Random>().Range(kLeastChime, 1.0f);
    SwingTo(_defaultYRotation + _doorOpenedAngle);
    SoundManager::Instance->PlayOneShot(_openSound, Position(), volume, pitch);
    // The setting is read at the moment of opening; switching it off later does not cancel a close
    // that is already scheduled.
    if (_autoCloseDoor) StartRoutine(CloseDoorWithTimer());
}

Routine EntranceDoor::CloseDoorWithTimer() {
    // Counted from the start of the opening swing: with a swing of 1 second, the door stands fully
    // open for about 2.
    co_await Seconds(kOpenSeconds);
    CloseDoor();
}

void EntranceDoor::SwingTo(float yaw) {
    TweenRotation(*_doorPivot, AngleAxis(yaw, kUp), _timeToOpenCloseDoor).SetEase(Ease::InOutSine);
}

}  // namespace quendrel
