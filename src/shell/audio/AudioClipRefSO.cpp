/*
 * Binds each list of clips to its name in the data. No list is marked as required, and the sound
 * manager answers an empty one with a warning in place of a sound.
 */
#include "shell/audio/AudioClipRefSO.h"

#include "engine/data/Schema.h"

namespace quendrel {

void AudioClipRefSO::Describe(Schema<AudioClipRefSO>& schema) {
    using Self = AudioClipRefSO;
    schema.Field("UISelect", &Self::UISelect);
    schema.Field("UIClick", &Self::UIClick);
    schema.Field("UIBack", &Self::UIBack);
    schema.Field("Footstep", &Self::Footstep);
    schema.Field("Typewriter", &Self::Typewriter);
    schema.Field("Pickup", &Self::Pickup);
    schema.Field("Place", &Self::Place);
    schema.Field("Drop", &Self::Drop);
    schema.Field("Combine", &Self::Combine);
    schema.Field("Money", &Self::Money);
    schema.Field("MoneySpawn", &Self::MoneySpawn);
}

}  // namespace quendrel
