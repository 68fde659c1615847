#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"

namespace quendrel {

/// The sounds of the game's events. Each list holds variants, of which one is picked every time.
class AudioClipRefSO final : public DataAsset {
public:
    static void Describe(Schema<AudioClipRefSO>& schema);

    std::vector<Asset<AudioClip>> UISelect;
    std::vector<Asset<AudioClip>> UIClick;
    std::vector<Asset<AudioClip>> UIBack;
    std::vector<Asset<AudioClip>> Footstep;
    std::vector<Asset<AudioClip>> Typewriter;
    std::vector<Asset<AudioClip>> Pickup;
    std::vector<Asset<AudioClip>> Place;
    std::vector<Asset<AudioClip>> Drop;
    std::vector<Asset<AudioClip>> Combine;
    std::vector<Asset<AudioClip>> Money;
    std::vector<Asset<AudioClip>> MoneySpawn;
};

}  // namespace quendrel
