/*
 * Remembers when a sound began on the unscaled clock, and asks Audio to start or stop a voice for
 * it. Whether it still plays is answered from that time alone, never from the voice.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/data/Schema.h"

namespace quendrel {

void AudioSource::Describe(Schema<AudioSource>& schema) {
    using Self = AudioSource;
    schema.Field("clip", &Self::clip);
    schema.Field("volume", &Self::_volume).Within(0.0f, 1.0f);
    schema.Field("pitch", &Self::pitch).Positive();
    schema.Field("loops", &Self::loops);
    schema.Field("isSpatial", &Self::isSpatial);
    schema.Field("fullVolumeRadius", &Self::fullVolumeRadius).Positive();
}

void AudioSource::Play() {
    Stop();
    if (!clip || !IsEnabled() || !Object().IsActive()) return;
    _startTime = Use<Clock>().UnscaledNow();
    Use<Audio>().Start(*this);
}

void AudioSource::Stop() {
    // Emptying the time as it is tested makes a second Stop do nothing.
    if (std::exchange(_startTime, std::nullopt)) Use<Audio>().Stop(*this);
}

bool AudioSource::IsPlaying() const {
    if (!_startTime || !clip) return false;
    // Real time multiplied by pitch is time within the clip: 3 seconds at pitch 2 use up 6 seconds
    // of it.
    return loops || (Use<Clock>().UnscaledNow() - *_startTime) * pitch < clip->Length();
}

}  // namespace quendrel
