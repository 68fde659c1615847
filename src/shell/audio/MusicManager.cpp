/*
 * Drives one audio source as the scene's music player and keeps its volume step in the
 * preferences. Creation restores the step and may start a random piece; later changes go to the
 * source and to the preferences together.
 */
#include "shell/audio/MusicManager.h"

#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "engine/data/Schema.h"

namespace quendrel {

void MusicManager::Describe(Schema<MusicManager>& schema) {
    using Self = MusicManager;
    schema.Field("_musicClipRefSO", &Self::_musicClipRefSO).Required();
    schema.Field("_audioSource", &Self::_audioSource).Required();
    schema.Field("_playAudioClipRefMusicOnAwake", &Self::_playAudioClipRefMusicOnAwake);
    schema.Field("_volume", &Self::_volume).Within(0, volume_step::kLoudest);
}

void MusicManager::OnCreate() {
    Instance = this;
    // The step has to be read before the music starts, because PlayMusicLoop works out the level
    // from it.
    _volume = Use<Preferences>().GetInt(PLAYER_PREFS_MUSIC_VOLUME, _volume);
    if (_playAudioClipRefMusicOnAwake) PlayMusicLoop(_musicClipRefSO->Musics, 1.0f);
}

void MusicManager::PlayMusicLoop(const std::vector<Asset<AudioClip>>& audioClips, float volumeMultiplier) {
    if (!audioClips.empty()) PlayMusicLoop(Use<Random>().Pick(audioClips), volumeMultiplier);
}

void MusicManager::PlayMusicLoop(Asset<AudioClip> audioClip, float volumeMultiplier) {
    _audioSource->clip = audioClip;
    _audioSource->loops = true;
    _audioSource->SetVolume(volume_step::Level(_volume, volumeMultiplier));
    _audioSource->Play();
    // Kept so that StoreVolume can apply a new step to the piece that is playing without losing
    // its multiplier.
    _currentVolumeMultiplier = volumeMultiplier;
}

void MusicManager::StoreVolume(int step) {
    _volume = step;
    _audioSource->SetVolume(volume_step::Level(_volume, _currentVolumeMultiplier));
    Use<Preferences>().SetInt(PLAYER_PREFS_MUSIC_VOLUME, _volume);
    Use<Preferences>().Save();
}

// Only the saved key goes. The current step stays in use until a manager is created again.
void MusicManager::DeletePlayerPref() { Use<Preferences>().DeleteKey(PLAYER_PREFS_MUSIC_VOLUME); }

}  // namespace quendrel
