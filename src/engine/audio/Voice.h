#pragma once

#include <AL/al.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Decoder.h"

namespace quendrel {

/// One of the sounds that can be heard at once. It decodes its clip a little ahead of what is being mixed.
class Voice {
public:
    Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    /// Null while the voice is free.
    const AudioSource* Source() const { return _source.Get(); }

    /// The sound begins with the next step, so whoever started it may still set it to loop.
    void Assign(const AudioSource& source);
    void Silence();
    void Step();

private:
    // About a second in all, which outlasts a slow frame.
    static constexpr std::size_t kBufferCount = 8;
    static constexpr std::size_t kBufferFrames = 4096;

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
    bool QueueBuffer();

    ALuint _name = 0;
    std::array<ALuint, kBufferCount> _buffers{};
    std::vector<ALuint> _spareBuffers;
    Settings _settings;  ///< As OpenAL last had them.
    Ref<const AudioSource> _source;
    std::unique_ptr<Decoder> _decoder;
};

}  // namespace quendrel
