#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"

namespace quendrel {

/// The pieces that a scene's music is picked from.
class MusicClipRefSO final : public DataAsset {
public:
    static void Describe(Schema<MusicClipRefSO>& schema);

    std::vector<Asset<AudioClip>> Musics;
};

}  // namespace quendrel
