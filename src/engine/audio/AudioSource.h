#pragma once

#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace quendrel {

/// Plays one clip at a time, in real time: the time scale does not hold it. Switching it off silences it.
/// Everything but the clip may be changed while it plays.
class AudioSource final : public Component {
public:
    static void Describe(Schema<AudioSource>& schema);

    /// From the clip's beginning. Nothing happens without a clip, or while the source is switched off.
    void Play();
    void Stop();

    /// Worked out from the clock, so the answer is the same with or without a sound device.
    bool IsPlaying() const;

    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = Clamp01(volume); }

    Asset<AudioClip> clip;
    float pitch = 1.0f;  ///< The speed of playing.
    bool loops = false;
    bool isSpatial = false;         ///< Heard from where its object is, rather than the same everywhere.
    float fullVolumeRadius = 1.0f;  ///< Metres. Beyond it the level falls in proportion to the distance.

private:
    void OnDisable() override { Stop(); }

    float _volume = 1.0f;
    std::optional<double> _startTime;  ///< Unscaled; empty when stopped.
};

}  // namespace quendrel
