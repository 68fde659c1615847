#pragma once

#include <memory>
#include <vector>

#include "engine/audio/SoundOutput.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace quendrel {

class AudioSource;
class Component;
class DecodingThread;
class SoundDevice;
class Voice;

/// Makes the playing sources heard. Nothing flows back from here into the game.
class Audio {
public:
    /// A sound that starts while this many are heard takes the place of the oldest one that does not loop.
    static constexpr std::size_t kVoiceCount = 32;

    explicit Audio(SoundOutput output);
    ~Audio();

    void HearFrom(const Component& listener);
    void Start(const AudioSource& source);
    void Stop(const AudioSource& source);

    /// Follows the listener and the sources, and keeps the voices fed. `seconds` is the frame's real length.
    void Step(float seconds);

    /// For the loopback output: does the work that a device does on a thread of its own.
    void Mix(float seconds);

    /// What the loopback output has mixed since the last call: x is the left channel, y the right.
    std::vector<Vec2> TakeMix();

    /// Whether `Step` mixes. Whoever times the frames mixes between them.
    bool mixesEveryStep = true;

private:
    std::unique_ptr<SoundDevice> _device;         ///< Null when silent.
    std::unique_ptr<DecodingThread> _decoding;    ///< Null when silent.
    std::vector<std::unique_ptr<Voice>> _voices;  ///< In the order they were last started.
    Ref<const Component> _listener;
    std::vector<Vec2> _mix;
};

}  // namespace quendrel
