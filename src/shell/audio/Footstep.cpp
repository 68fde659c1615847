/*
 * Lets the data trigger a footstep through the scene's sound manager.
 */
#include "shell/audio/Footstep.h"

#include "engine/data/Schema.h"
#include "shell/audio/SoundManager.h"

namespace quendrel {

void Footstep::Describe(Schema<Footstep>& schema) {
    schema.Operation("PlayFootstepSound", &Footstep::PlayFootstepSound);
}

void Footstep::PlayFootstepSound() {
    // A sound manager must exist by now, since Instance is followed without a test.
    SoundManager& sounds = *SoundManager::Instance;
    sounds.PlayOneShot(sounds.GetAudioClipRefSO()->Footstep, Position() - kUp, 1.0f);
}

}  // namespace quendrel
