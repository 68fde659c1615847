/*
 * Turns the settings of one sound into a call on the sound manager and holds the handle that comes
 * back. Starting, the data's operations and the scene loader's event all lead to PlaySound or
 * StopSound. The handle is the only link to the sound, and it empties by itself once the source
 * has gone back.
 */
#include "shell/audio/OneShotSoundPlayer.h"

#include "engine/data/Schema.h"
#include "shell/audio/SoundManager.h"
#include "shell/scenes/Loader.h"

namespace quendrel {

void OneShotSoundPlayer::Describe(Schema<OneShotSoundPlayer>& schema) {
    using Self = OneShotSoundPlayer;
    schema.Field("_playOnStart", &Self::_playOnStart);
    schema.Field("_soundToPlay", &Self::_soundToPlay);
    schema.Field("_shouldLoop", &Self::_shouldLoop);
    schema.Field("_soundVolume", &Self::_soundVolume);
    schema.Field("_soundPitch", &Self::_soundPitch).Positive();
    schema.Field("_positionToPlay", &Self::_positionToPlay);
    schema.Operation("PlaySound", &Self::PlaySound);
    schema.Operation("StopSound", &Self::StopSound);
}

void OneShotSoundPlayer::OnStart() {
    Loader::OnLoadScene.Subscribe(this, &OneShotSoundPlayer::Loader_OnLoadScene);
    if (_playOnStart) PlaySound();
}

void OneShotSoundPlayer::PlaySound() {
    if (!SoundManager::Instance) {
        Log::Info("There is no Sound Manager yet");
        return;
    }
    SoundManager& sounds = *SoundManager::Instance;
    // Only a loop waits for `StopSound`. A sound that ends by itself gives its source back then, however often it is
    // played.
    const bool shouldReleaseManually = _shouldLoop;
    if (_positionToPlay) {
        const Vec3 position = _positionToPlay->Position();
        _pooledAudioSource =
            sounds.PlayOneShot(_soundToPlay, position, _soundVolume, _soundPitch, shouldReleaseManually);
    } else {
        _pooledAudioSource = sounds.PlayOneShot(_soundToPlay, _soundVolume, _soundPitch, shouldReleaseManually);
    }
    // Set on every play, since a pooled source may carry the flag of an earlier use. After a
    // missing clip the handle is empty and this does nothing.
    _pooledAudioSource.SetLoop(_shouldLoop);
}

void OneShotSoundPlayer::StopSound() {
    // Also true for a sound that has ended by itself, so stopping late or twice is harmless.
    if (!_pooledAudioSource) return;
    // The loop flag must be cleared first: after the release the handle no longer reaches the
    // source.
    ResetPooledAudioSource();
    SoundManager::Instance->ReleaseOneShot(_pooledAudioSource);
    _pooledAudioSource = {};
}

}  // namespace quendrel
