#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Pool.h"
#include "engine/core/Random.h"
#include "engine/scene/Template.h"
#include "shell/audio/AudioClipRefSO.h"
#include "shell/audio/SoundHandle.h"
#include "shell/audio/VolumeStep.h"

namespace quendrel {

/// Plays every short sound of its scene from a pool of sources, at the player's effects volume. It also listens to
/// the game's events and gives them their sounds: that half is in SoundHooks.cpp.
class SoundManager final : public Component {
public:
    using Clips = std::vector<Asset<AudioClip>>;

    static constexpr const char* PLAYER_PREFS_SOUND_EFFECT_VOLUME = "SoundEffectVolume";
    static inline Ref<SoundManager> Instance;

    static void Describe(Schema<SoundManager>& schema);

    /// With a position the sound is heard from there, and without one the same everywhere.
    /// Unless it is released manually, its source goes back after the clip's nominal length in real time, which cuts
    /// a pitch below 1 short. A missing clip gives a warning and an empty handle.
    SoundHandle PlayOneShot(Asset<AudioClip> audioClip, float volumeMultiplier, float pitch,
                            bool shouldReleaseManually = false);
    SoundHandle PlayOneShot(Asset<AudioClip> audioClip, const Vec3& position, float volumeMultiplier, float pitch,
                            bool shouldReleaseManually = false);

    /// One of the clips, at random.
    void PlayOneShot(const Clips& clips, float volumeMultiplier, float pitchMultiplier);
    void PlayOneShot(const Clips& clips, const Vec3& position, float volumeMultiplier, float pitch = 1.0f);

    /// Stops the sound and returns its source to the pool, unless that has happened already.
    void ReleaseOneShot(const SoundHandle& sound);

    /// Each step is saved at once. Sounds that are playing keep their level.
    void IncreaseVolume() { StoreVolume(volume_step::Above(_volume)); }
    void DecreaseVolume() { StoreVolume(volume_step::Below(_volume)); }
    float GetVolume() const { return static_cast<float>(_volume); }
    void DeletePlayerPref();

    Asset<AudioClipRefSO> GetAudioClipRefSO() const { return _audioClipRefSO; }

    void SetPlayTypewriterSound(bool value);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    SoundHandle InstantiateOneShot(Asset<AudioClip> audioClip, const std::optional<Vec3>& position,
                                   float volumeMultiplier, float pitch, bool shouldReleaseManually);
    Asset<AudioClip> PickFrom(const Clips& clips);
    void StoreVolume(int step);
    void PlayTypewriterSound();

    void ButtonVisualOnOnAnyUISelected();
    void ButtonVisualOnOnAnyUIClicked();
    void PauseManager_OnGamePaused();
    void PauseManager_OnGameUnpaused();
    void InteractablePickup_OnAnyPickup(const Component& pickup);
    void InteractablePickupBox_OnAnyPickup(const Component& box);
    void EquipableSwitcher_OnDrop();
    void InteractableItemPlacer_OnAnyItemPlaced(const Component& placer);
    void MilkTea_OnAnyMilkTeaCombined(const Component& tea);
    void InteractableMoney_OnAnyMoneyTaken();
    void StoreManager_OnMoneySpawned();
    void PlayerMovement_OnStepCycleEnded();

    void ResetPitchMoney();
    void SpawnMoneySFXInterval();
    void ResetPitchMoneySpawn();
    void PlayMoneySpawnSFX();

    bool _isInMenu = false;  ///< Only the interface is heard, and the player's feet if there is one.
    Asset<AudioClipRefSO> _audioClipRefSO;
    Template<AudioSource> _audioSourceTemplate;
    int _audioSourcePoolDefaultSize = 5;
    int _audioSourcePoolMaxSize = 50;  ///< Of free sources; those in use have no limit.
    Vec2 _footstepVolumeMultipliersRange{0.3f, 0.4f};
    Vec2 _footstepPitchRange{0.8f, 1.2f};
    float _pitchMoney = 1.0f;
    float _timerToResetPitchMoney = 3.0f;  ///< Scaled seconds, like all the money timers.
    float _pitchMoneySpawn = 1.0f;
    float _timerToResetPitchMoneySpawn = 3.0f;

    std::optional<Pool<AudioSource>> _audioSourcePool;
    std::vector<std::unique_ptr<SoundLoan>> _loans;
    Random _random{1};  ///< Its own, so that a sound more or less never changes what happens in the game.
    int _volume = volume_step::kDefault;

    bool _shouldPlayTypewriter = false;
    bool _typedOnce = false;

    float _defaultPitchMoney = 0.0f;
    float _currentTimerToResetPitchMoney = 0.0f;
    float _defaultPitchMoneySpawn = 0.0f;
    float _currentTimerToResetPitchMoneySpawn = 0.0f;
    int _remainingTimesToPlaySpawnMoneySFX = 0;
    float _timeIntervalToPlaySpawnMoneySFX = 0.0f;
};

}  // namespace quendrel
