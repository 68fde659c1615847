#pragma once

#include "engine/audio/AudioSource.h"

namespace quendrel {

/// One hand-out of a pooled source. It ends when the source goes back, and takes along whatever was waiting on it.
struct SoundLoan final : Trackable {
    explicit SoundLoan(AudioSource& lent) : source(lent) {}

    Ref<AudioSource> source;
};

/// A sound that the sound manager has started. Once its source is back in the pool the handle tests false and
/// does nothing, so it can never touch a later sound.
class SoundHandle {
public:
    SoundHandle() = default;
    explicit SoundHandle(const SoundLoan& loan) : _loan(loan) {}

    explicit operator bool() const { return _loan && _loan->source; }

    /// To look at; empty once the source has gone back.
    Ref<const AudioSource> Source() const { return _loan ? _loan->source : nullptr; }

    void Stop() const;

    /// The pool leaves the flag as it finds it: clear it again before the source goes back.
    void SetLoop(bool loops) const;

    /// Scaled seconds. The fade ends with `owner` or with the hand-out; an empty handle starts none.
    Tween FadeTo(Component& owner, float volume, float seconds) const;

private:
    friend class SoundManager;

    Ref<const SoundLoan> _loan;
};

}  // namespace quendrel
