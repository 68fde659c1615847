#pragma once

#include "shell/audio/SoundHandle.h"

namespace quendrel {

/// Plays one clip through the sound manager, once or in a loop, until it ends, is stopped or a scene load is
/// announced.
class OneShotSoundPlayer final : public Component {
public:
    static void Describe(Schema<OneShotSoundPlayer>& schema);

    /// A sound that is still playing from an earlier call plays on, out of reach of `StopSound`, and its source goes
    /// back when it ends, unless it loops.
    void PlaySound();
    void StopSound();

private:
    void OnStart() override;

    void Loader_OnLoadScene() { StopSound(); }
    void ResetPooledAudioSource() { _pooledAudioSource.SetLoop(false); }

    bool _playOnStart = false;
    Asset<AudioClip> _soundToPlay;
    bool _shouldLoop = false;
    float _soundVolume = 1.0f;
    float _soundPitch = 1.0f;
    Ref<SceneObject> _positionToPlay;  ///< Without one the sound is the same everywhere.

    SoundHandle _pooledAudioSource;
};

}  // namespace quendrel
