/*
 * Runs one press: the tag goes off, the bell sounds, the event list is invoked and a routine
 * restores the tag after the interval.
 */
#include "shop/world/InteractableEvent.h"

#include "engine/audio/AudioClip.h"
#include "engine/data/Schema.h"
#include "shell/audio/SoundManager.h"

namespace quendrel {
namespace {

constexpr float kBellVolume = 0.5f;

}  // namespace

void InteractableEvent::Describe(Schema<InteractableEvent>& schema) {
    schema.Field("_bellSound", &InteractableEvent::_bellSound);
    schema.Field("EventList", &InteractableEvent::EventList);
    schema.Field("_interactInterval", &InteractableEvent::_interactInterval);
    schema.Needs<InteractReceiver>();
}

void InteractableEvent::Interact() {
    // Taken off before the list runs, so whatever the list calls already finds the button at rest.
    Get<InteractReceiver>()->SetInteractableTag(false);
    SoundManager::Instance->PlayOneShot(_bellSound, Position(), kBellVolume, 1.0f);
    EventList.Invoke();
    StartRoutine(ResetTag());
}

Routine InteractableEvent::ResetTag() {
    co_await Seconds(_interactInterval);
    Get<InteractReceiver>()->SetInteractableTag(true);
}

}  // namespace quendrel
