/*
 * Picks one of two pivots by the side the player stands on, then gives SwingDoor that pivot and
 * its angle. The choice is made on opening and remembered, so that closing turns the same pivot
 * back. Sounds come from a separate transform, with volume and pitch drawn at random from ranges.
 */
#include "shop/world/InteractableDoorBothSide.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/data/Schema.h"
#include "player/movement/Player.h"
#include "player/util/MathExtensions.h"
#include "shell/audio/SoundManager.h"

namespace quendrel {

void InteractableDoorBothSide::Describe(Schema<InteractableDoorBothSide>& schema) {
    using Self = InteractableDoorBothSide;
    schema.Inherit<SwingDoor>();
    schema.Field("_frontDoorPivot", &Self::_frontDoorPivot).Required();
    schema.Field("_backDoorPivot", &Self::_backDoorPivot).Required();
    schema.Field("_doorSoundTransform", &Self::_doorSoundTransform).Required();
    schema.Field("_doorOpenSound", &Self::_doorOpenSound);
    schema.Field("_randomOpenVolume", &Self::_randomOpenVolume);
    schema.Field("_randomOpenPitchRange", &Self::_randomOpenPitchRange);
    schema.Field("_doorCloseSound", &Self::_doorCloseSound);
    schema.Field("_randomCloseVolume", &Self::_randomCloseVolume);
    schema.Field("_randomClosePitchRange", &Self::_randomClosePitchRange);
}

void InteractableDoorBothSide::OnStart() {
    SwingDoor::OnStart();
    _defaultYRotation = ToEuler(_frontDoorPivot->LocalRotation()).y;
}

SwingDoor::SwingTarget InteractableDoorBothSide::PlanSwing(bool isOpening) {
    // Closing and turning back both keep the earlier pivot. Choosing anew halfway would leave the
    // first pivot partly turned while the other one moved.
    if (isOpening && !_isTurningBack) _currentPivotIsBackDoorPivot = !IsPlayerInFront();
    const float angle = isOpening ? _doorOpenedAngle : 0.0f;
    if (_currentPivotIsBackDoorPivot) return {*_backDoorPivot, kUp * -angle};
    // The front pivot adds to its own rest: with a rest of 30 and an opened angle of 90 it opens
    // to 120 and closes to 30. The back pivot opens to -90.
    return {*_frontDoorPivot, kUp * (_defaultYRotation + angle)};
}

void InteractableDoorBothSide::PlaySwingSound(bool isOpening) {
    const Asset<AudioClip> clip = isOpening ? _doorOpenSound : _doorCloseSound;
    if (!clip) return;
    auto& random = Use<Random>();
    const float volume = MathExtensions::GetRandomFromRange(random, isOpening ? _randomOpenVolume : _randomCloseVolume);
    const float pitch =
        MathExtensions::GetRandomFromRange(random, isOpening ? _randomOpenPitchRange : _randomClosePitchRange);
    SoundManager::Instance->PlayOneShot(clip, _doorSoundTransform->Position(), volume, pitch);
}

bool InteractableDoorBothSide::IsPlayerInFront() const {
    // Only the sign matters: positive is in front. A player exactly level with the door gives 0
    // and counts as behind.
    return glm::dot(Normalized(Player::Instance->Position() - Position()), Object().Forward()) > 0.0f;
}

}  // namespace quendrel
