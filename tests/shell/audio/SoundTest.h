/*
 * Gives the sound tests a common fixture with short access to the manager, clips and borrowed
 * sources.
 */
#pragma once

#include "engine/data/AssetLibrary.h"
#include "shell/audio/SoundManager.h"
#include "support/EngineTest.h"

namespace quendrel {

class SoundTest : public EngineTest {
protected:
    // Brings a camera too, since a one-shot played without a position needs one. Call it before
    // Sounds().
    void AddSoundManager() {
        Add("[{name: Camera, position: [0, 1.5, 0], Camera: {}}, {template: audio/sound_manager}]");
    }

    static SoundManager& Sounds() { return *SoundManager::Instance; }

    Asset<AudioClip> Clip(const std::string& name) { return Use<AssetLibrary>().Load<AudioClip>("sounds/" + name); }

    /// The sources that are out of the pool.
    std::vector<Ref<AudioSource>> InUse() { return FindAll<AudioSource>(); }
};

}  // namespace quendrel
