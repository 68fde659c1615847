/*
 * Binds the list of pieces that MusicManager picks from.
 */
#include "shell/audio/MusicClipRefSO.h"

#include "engine/data/Schema.h"

namespace quendrel {

void MusicClipRefSO::Describe(Schema<MusicClipRefSO>& schema) { schema.Field("Musics", &MusicClipRefSO::Musics); }

}  // namespace quendrel
