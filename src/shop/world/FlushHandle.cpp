/*
 * Plays the flush sound and animation, then takes the interactable tag away until the wait is
 * over. The offered action reads that same tag, so the tag alone holds the resting state.
 */
#include "shop/world/FlushHandle.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/data/Schema.h"
#include "shell/audio/SoundManager.h"

namespace quendrel {
namespace {

constexpr float kRefillSeconds = 5.0f;

}  // namespace

void FlushHandle::Describe(Schema<FlushHandle>& schema) {
    schema.Field("_flushSound", &FlushHandle::_flushSound);
    schema.Field("_flushVolume", &FlushHandle::_flushVolume);
    schema.Field("_flushPitch", &FlushHandle::_flushPitch);
    // Flush uses both of these without a null check, so they must be present.
    schema.Needs<InteractReceiver, Animator>();
}

Routine FlushHandle::Flush() {
    SoundManager::Instance->PlayOneShot(_flushSound, Position(), _flushVolume, _flushPitch);
    Get<Animator>()->SetTrigger("Flush");
    Get<InteractReceiver>()->SetInteractableTag(false);
    co_await Seconds(kRefillSeconds);
    Get<InteractReceiver>()->SetInteractableTag(true);
}

}  // namespace quendrel
