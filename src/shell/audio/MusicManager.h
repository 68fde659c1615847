#pragma once

#include "engine/audio/AudioSource.h"
#include "shell/audio/MusicClipRefSO.h"
#include "shell/audio/VolumeStep.h"

namespace quendrel {

/// Loops one piece of music for as long as its scene lasts, at a volume step of its own.
class MusicManager final : public Component {
public:
    static inline Ref<MusicManager> Instance;

    static void Describe(Schema<MusicManager>& schema);

    /// One of the pieces, at random; nothing if there is none.
    void PlayMusicLoop(const std::vector<Asset<AudioClip>>& audioClips, float volumeMultiplier);
    void PlayMusicLoop(Asset<AudioClip> audioClip, float volumeMultiplier);

    /// Each step is heard and saved at once.
    void IncreaseVolume() { StoreVolume(volume_step::Above(_volume)); }
    void DecreaseVolume() { StoreVolume(volume_step::Below(_volume)); }
    float GetVolume() const { return static_cast<float>(_volume); }
    void DeletePlayerPref();

    Asset<MusicClipRefSO> GetAudioClipRefSO() const { return _musicClipRefSO; }

private:
    static constexpr const char* PLAYER_PREFS_MUSIC_VOLUME = "MusicVolume";

    void OnCreate() override;

    void StoreVolume(int step);

    Asset<MusicClipRefSO> _musicClipRefSO;
    Ref<AudioSource> _audioSource;
    bool _playAudioClipRefMusicOnAwake = false;
    int _volume = volume_step::kDefault;  ///< The scene's value holds until the player has chosen one.

    float _currentVolumeMultiplier = 1.0f;
};

}  // namespace quendrel
