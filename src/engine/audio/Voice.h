#pragma once

#include <AL/al.h>

#include <array>
#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/DecodingThread.h"

namespace quendrel {

/// One of the sounds that can be heard at once. It keeps up to a second of its clip queued ahead of what is being
/// mixed, and has the block after that of a compressed clip decoded on the decoding thread.
class Voice {
public:
    explicit Voice(DecodingThread& decoding);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    /// Null while the voice is free or fading out.
    const AudioSource* Source() const { return _source.Get(); }
    bool IsFree() const { return !_decoder && !IsFading(); }
    bool IsFading() const { return _fadeHeard.has_value(); }

    /// The sound begins with the next step, so whoever started it may still set it to loop.
    void Assign(const AudioSource& source);

    /// A sound that is still heard is faded to nothing within the next mix, and the voice is free once that is heard.
    void FadeOut();
    void Silence();

    /// `seconds` is the frame's real length.
    void Step(float seconds);

private:
    // About a second in all, which outlasts a slow frame.
    static constexpr std::size_t kBufferCount = 8;

    /// Real seconds that a fading voice is kept after its last step, for a device that mixes a whole period at once.
    static constexpr float kFadeHold = 0.05f;

    struct Settings {
        Vec3 place{0.0f};
        bool isSpatial = false;
        float fullVolumeRadius = 0.0f;
        float volume = 0.0f;
        float pitch = 0.0f;

        bool operator==(const Settings&) const = default;
    };

    void FollowSource();
    void ReclaimPlayedBuffers();
    bool IsRunningLow() const;
    /// Null while the next block is still being read and the voice can do without it.
    std::unique_ptr<SoundBlock> NextBlock(bool isRunningLow);
    void QueueBuffer(const SoundBlock& block);
    void ForgetReadAhead();

    ALuint _name = 0;
    std::array<ALuint, kBufferCount> _buffers{};
    std::vector<ALuint> _spareBuffers;
    Settings _settings;  ///< As OpenAL last had them.
    Ref<const AudioSource> _source;
    std::unique_ptr<Decoder> _decoder;
    DecodingThread& _decoding;
    std::future<std::unique_ptr<SoundBlock>> _readAhead;  ///< While it is being read, nothing else touches the decoder.
    std::optional<float> _fadeHeard;                      ///< Real seconds mixed since the fade began.
};

}  // namespace quendrel
