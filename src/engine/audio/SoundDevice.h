#pragma once

#include <AL/alc.h>

#include <memory>
#include <vector>

#include "engine/audio/SoundOutput.h"
#include "engine/core/Math.h"

namespace quendrel {

/// OpenAL is right-handed: its +Z points back.
inline Vec3 ToSoundSpace(const Vec3& vector) { return {vector.x, vector.y, -vector.z}; }

/// An open OpenAL device and its context, which is the current one: a process hears one engine at a time.
class SoundDevice {
public:
    /// Null when there is none to be had.
    static std::unique_ptr<SoundDevice> Open(SoundOutput output);

    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    void PlaceListener(const Vec3& position, const Quat& rotation);

    /// Appends `seconds` of sound to `mix`. A real device mixes by itself, and appends nothing.
    void MixLoopback(float seconds, std::vector<Vec2>& mix);

private:
    explicit SoundDevice(SoundOutput output);

    bool _isLoopback;
    ALCdevice* _device = nullptr;
    ALCcontext* _context = nullptr;
};

}  // namespace quendrel
