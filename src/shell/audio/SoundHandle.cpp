/*
 * Acts on a lent source only while its loan lasts.
 */
#include "shell/audio/SoundHandle.h"

namespace quendrel {

void SoundHandle::Stop() const {
    if (*this) _loan->source->Stop();
}

void SoundHandle::SetLoop(bool loops) const {
    if (*this) _loan->source->loops = loops;
}

Tween SoundHandle::FadeTo(Component& owner, float volume, float seconds) const {
    if (!*this) return {};
    const Ref<AudioSource> source = _loan->source;
    // The fade starts at the present level and is tied to the loan, so it cannot change the volume
    // of the source's next sound.
    return owner.TweenValue(*_loan, source->Volume(), volume, seconds,
                            [source](float level) { source->SetVolume(level); });
}

}  // namespace quendrel
