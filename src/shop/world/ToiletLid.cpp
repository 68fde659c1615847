/*
 * Opens and closes the lid as timed routines. BeginMove records the new state, triggers the
 * animation, swaps the colliders and takes the interactable tag away; after the wait, EndMove
 * gives the tag back and writes the hint for the next use. State and colliders change as the move
 * begins, so they run ahead of what the animation shows.
 */
#include "shop/world/ToiletLid.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/data/Schema.h"
#include "engine/physics/Collider.h"
#include "shell/audio/SoundManager.h"

namespace quendrel {
namespace {

// A fixed wait that does not ask the animator: with a longer animation, the tag would come back
// while the lid still moves.
constexpr float kMoveSeconds = 0.75f;

}  // namespace

void ToiletLid::Describe(Schema<ToiletLid>& schema) {
    using Self = ToiletLid;
    schema.Field("_isLidOpened", &Self::_isLidOpened);
    schema.Field("_openedCollider", &Self::_openedCollider).Required();
    schema.Field("_closedCollider", &Self::_closedCollider).Required();
    schema.Field("_openSound", &Self::_openSound);
    schema.Field("_closeSound", &Self::_closeSound);
    schema.Field("_openSoundVolume", &Self::_openSoundVolume);
    schema.Field("_openSoundPitch", &Self::_openSoundPitch);
    schema.Field("_closeSoundVolume", &Self::_closeSoundVolume);
    schema.Field("_closeSoundPitch", &Self::_closeSoundPitch);
    schema.Field("_useLocalizedControlPromptString", &Self::_useLocalizedControlPromptString);
    schema.Field("_openControlHintText", &Self::_openControlHintText);
    schema.Field("_closeControlHintText", &Self::_closeControlHintText);
    schema.Field("_localizedOpenControlHintText", &Self::_localizedOpenControlHintText);
    schema.Field("_localizedCloseControlHintText", &Self::_localizedCloseControlHintText);
    schema.Needs<InteractReceiver, Animator>();
}

void ToiletLid::OnCreate() { _openedCollider->SetEnabled(false); }

Routine ToiletLid::OpenLid() {
    SoundManager::Instance->PlayOneShot(_openSound, Position(), _openSoundVolume, _openSoundPitch);
    BeginMove(true);
    co_await Seconds(kMoveSeconds);
    // The hint names the next action, so a lid that has just opened gets the close text.
    EndMove(_closeControlHintText, _localizedCloseControlHintText);
}

Routine ToiletLid::CloseLid() {
    SoundManager::Instance->PlayOneShot(_closeSound, Position(), _closeSoundVolume, _closeSoundPitch);
    BeginMove(false);
    co_await Seconds(kMoveSeconds);
    EndMove(_openControlHintText, _localizedOpenControlHintText);
}

void ToiletLid::BeginMove(bool isOpening) {
    // Set before the wait, so the next Interact picks the opposite routine.
    _isLidOpened = isOpening;
    Get<Animator>()->SetTrigger(isOpening ? "OpenLid" : "CloseLid");
    _openedCollider->SetEnabled(isOpening);
    _closedCollider->SetEnabled(!isOpening);
    // Shown only during the move; EndMove replaces it with the configured or the localized text.
    _interactReceiver->SetControlPromptString(isOpening ? "Close" : "Open");
    _interactReceiver->SetInteractableTag(false);
}

void ToiletLid::EndMove(const std::string& hint, const LocalizedString& localizedHint) {
    _interactReceiver->SetInteractableTag(true);
    _interactReceiver->SetControlPromptString(_useLocalizedControlPromptString ? localizedHint.Resolve() : hint);
}

}  // namespace quendrel
