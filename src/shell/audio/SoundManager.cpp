/*
 * Lends pooled audio sources to short sounds and takes them back. Every way to play ends in
 * InstantiateOneShot, which sets up a source, records a loan and returns a handle to it. A timer
 * or the caller then passes that handle to ReleaseOneShot, which ends the loan. Each frame also
 * moves on the typewriter ticks and the money timers, which share the same path to a source.
 */
#include "shell/audio/SoundManager.h"

#include "engine/core/Preferences.h"
#include "engine/data/Schema.h"
#include "engine/render/Camera.h"

namespace quendrel {
namespace {

constexpr float kTypewriterInterval = 0.08f;  ///< Unscaled seconds.

// Without a main camera the world's origin stands in.
Vec3 EarPosition(Services& services) {
    const Ref<Camera> camera = Camera::Main(services);
    return camera ? camera->Position() : Vec3(0.0f);
}

}  // namespace

void SoundManager::Describe(Schema<SoundManager>& schema) {
    using Self = SoundManager;
    schema.Field("_isInMenu", &Self::_isInMenu);
    schema.Field("_audioClipRefSO", &Self::_audioClipRefSO).Required();
    schema.Field("_audioSourceTemplate", &Self::_audioSourceTemplate).Required();
    schema.Field("_audioSourcePoolDefaultSize", &Self::_audioSourcePoolDefaultSize).Within(0, 1000);
    schema.Field("_audioSourcePoolMaxSize", &Self::_audioSourcePoolMaxSize).Positive();
    schema.Field("_footstepVolumeMultipliersRange", &Self::_footstepVolumeMultipliersRange);
    schema.Field("_footstepPitchRange", &Self::_footstepPitchRange);
    schema.Field("_pitchMoney", &Self::_pitchMoney).Positive();
    schema.Field("_timerToResetPitchMoney", &Self::_timerToResetPitchMoney);
    schema.Field("_pitchMoneySpawn", &Self::_pitchMoneySpawn).Positive();
    schema.Field("_timerToResetPitchMoneySpawn", &Self::_timerToResetPitchMoneySpawn);
}

void SoundManager::OnCreate() {
    Instance = this;
    _volume = Use<Preferences>().GetInt(PLAYER_PREFS_SOUND_EFFECT_VOLUME, volume_step::kDefault);
    // Built here and not with the member, since its sizes come from the described fields. Taking
    // and releasing switch the source's object on and off, so idle sources stay inactive.
    _audioSourcePool.emplace(Pool<AudioSource>::Rules{
        .create = [this]() -> AudioSource& { return _audioSourceTemplate.Instantiate(); },
        .take = [](AudioSource& source) { source.Object().SetActive(true); },
        .release = [](AudioSource& source) { source.Object().SetActive(false); },
        .destroy = [](AudioSource& source) { source.Object().Destroy(); },
        .initialRoom = _audioSourcePoolDefaultSize,
        .maxIdle = _audioSourcePoolMaxSize,
    });
    // The described pitches are also the ones to fall back to. They must be copied before the
    // first coin raises them.
    _defaultPitchMoney = _pitchMoney;
    _defaultPitchMoneySpawn = _pitchMoneySpawn;
}

void SoundManager::OnFrame() {
    PlayTypewriterSound();
    ResetPitchMoney();
    // Runs before the reset of the spawn pitch, so a coin that is due in this frame renews that
    // timer before it is counted down.
    SpawnMoneySFXInterval();
    ResetPitchMoneySpawn();
}

SoundHandle SoundManager::PlayOneShot(Asset<AudioClip> audioClip, float volumeMultiplier, float pitch,
                                      bool shouldReleaseManually) {
    return InstantiateOneShot(audioClip, std::nullopt, volumeMultiplier, pitch, shouldReleaseManually);
}

SoundHandle SoundManager::PlayOneShot(Asset<AudioClip> audioClip, const Vec3& position, float volumeMultiplier,
                                      float pitch, bool shouldReleaseManually) {
    return InstantiateOneShot(audioClip, position, volumeMultiplier, pitch, shouldReleaseManually);
}

void SoundManager::PlayOneShot(const Clips& clips, float volumeMultiplier, float pitchMultiplier) {
    // Only sounds without a position are placed at the camera, so only they need this warning. An
    // empty list is left to the warning about the missing clip.
    if (!clips.empty() && !Camera::Main(GetServices())) Log::Warning("There is no main camera on the scene");
    PlayOneShot(PickFrom(clips), volumeMultiplier, pitchMultiplier);
}

void SoundManager::PlayOneShot(const Clips& clips, const Vec3& position, float volumeMultiplier, float pitch) {
    PlayOneShot(PickFrom(clips), position, volumeMultiplier, pitch);
}

// A null clip is passed on for InstantiateOneShot to report, so callers need not test their lists.
Asset<AudioClip> SoundManager::PickFrom(const Clips& clips) { return clips.empty() ? nullptr : _random.Pick(clips); }

SoundHandle SoundManager::InstantiateOneShot(Asset<AudioClip> audioClip, const std::optional<Vec3>& position,
                                             float volumeMultiplier, float pitch, bool shouldReleaseManually) {
    if (!audioClip) {
        Log::Warning(*this, "There is no audio clip available to play");
        return {};
    }
    AudioSource& source = _audioSourcePool->Take();
    // A sound without a position is still moved to the camera, but the spatial flag below is off
    // for it.
    source.Object().SetPosition(position ? *position : EarPosition(GetServices()));
    source.Object().SetRotation(kNoRotation);
    // The source comes with the values of its last sound, so volume, clip, spatial flag and pitch
    // are all set again before it plays.
    source.SetVolume(volume_step::Level(_volume, volumeMultiplier));
    source.clip = audioClip;
    source.isSpatial = position.has_value();
    source.pitch = pitch;
    source.Play();

    // The list owns the loans and handles only refer to them. Each loan has its own allocation, so
    // it keeps its address while the list grows or shrinks.
    const SoundHandle sound(*_loans.emplace_back(std::make_unique<SoundLoan>(source)));
    if (!shouldReleaseManually) {
        // The timer holds the handle and not the source. If the sound is released early, the
        // handle is empty when the time comes, and a source that has been lent again is left
        // alone.
        AfterUnscaled(audioClip->Length(), [this, sound] { ReleaseOneShot(sound); });
    }
    return sound;
}

void SoundManager::ReleaseOneShot(const SoundHandle& sound) {
    if (!sound) return;
    sound.Stop();
    // Stopping and releasing both reach the source through the loan, so the loan is erased last.
    _audioSourcePool->Release(*sound._loan->source);
    // The address is copied before the erase begins, because the handle empties as soon as its
    // loan is destroyed.
    std::erase_if(_loans, [ended = sound._loan.Get()](const auto& loan) { return loan.get() == ended; });
}

void SoundManager::StoreVolume(int step) {
    _volume = step;
    Use<Preferences>().SetInt(PLAYER_PREFS_SOUND_EFFECT_VOLUME, _volume);
    Use<Preferences>().Save();
}

void SoundManager::DeletePlayerPref() { Use<Preferences>().DeleteKey(PLAYER_PREFS_SOUND_EFFECT_VOLUME); }

void SoundManager::SetPlayTypewriterSound(bool value) {
    // Clears the wait left by an earlier text, so that a new one ticks on the next frame.
    _typedOnce = false;
    _shouldPlayTypewriter = value;
}

void SoundManager::PlayTypewriterSound() {
    if (!_shouldPlayTypewriter || _typedOnce) return;
    PlayOneShot(_audioClipRefSO->Typewriter, 1.0f, 1.0f);
    _typedOnce = true;
    // Called every frame, the method stays silent until this timer clears the flag. At 60 frames a
    // second 0.08 seconds is 4.8 frames, so about every fifth frame ticks. Real time keeps the
    // rhythm even when game time is slowed.
    AfterUnscaled(kTypewriterInterval, [this] { _typedOnce = false; });
}

}  // namespace quendrel
