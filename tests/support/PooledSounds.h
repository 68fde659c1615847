#pragma once

#include <set>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "shell/audio/MusicManager.h"

namespace quendrel {

/// The clip of each source that the sound manager has lent out, marked once its sound has ended.
inline std::multiset<std::string> OutOfThePool(Scene& scene) {
    std::multiset<std::string> out;
    for (const Ref<AudioSource>& source : scene.Root().GetAllInChildren<AudioSource>()) {
        if (source->Get<MusicManager>()) continue;  // the music's own source
        out.insert(source->clip->Name() + (source->IsPlaying() ? "" : ", ended"));
    }
    return out;
}

}  // namespace quendrel
