/*
 * Opens an OpenAL device, real or loopback, makes its context current, places the listener and
 * renders the loopback mix on request. The constructor leaves a null handle where a stage fails,
 * and Open turns that into a null result, so whoever holds a SoundDevice got it with its context
 * current. The destructor copes with a device that is only half open.
 */
#include "engine/audio/SoundDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace quendrel {
namespace {

/// A change of level is spread over the next piece mixed, so this is how quickly a sound fades when it is stopped.
constexpr ALCsizei kLoopbackPiece = 240;
// Pairs of a name and a value, ended by the zero. A stereo frame of floats fills one Vec2 of the
// mix.
constexpr std::array<ALCint, 7> kLoopbackFormat{
    ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackRate, 0};

/// Where there is no device, the system's sound libraries each complain at length, past our log.
class MutedErrorStream {
public:
    // Keeps a second descriptor for the real stream, which the destructor puts back.
    MutedErrorStream() : _kept(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY);
        if (_kept >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    MutedErrorStream(const MutedErrorStream&) = delete;
    MutedErrorStream& operator=(const MutedErrorStream&) = delete;
    ~MutedErrorStream() {
        dup2(_kept, STDERR_FILENO);
        close(_kept);
    }

private:
    int _kept;
};

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::Open(SoundOutput output) {
    // Declared before the device, so a device that fails is closed while the stream is still
    // muted.
    const MutedErrorStream muted;
    std::unique_ptr<SoundDevice> device(new SoundDevice(output));
    if (!device->_context || !alcMakeContextCurrent(device->_context)) return nullptr;
    return device;
}

SoundDevice::SoundDevice(SoundOutput output)
    : _isLoopback(output == SoundOutput::Loopback),
      _device(_isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr)) {
    if (_device) _context = alcCreateContext(_device, _isLoopback ? kLoopbackFormat.data() : nullptr);
}

SoundDevice::~SoundDevice() {
    if (_context) {
        // A context has to be let go before it is destroyed, and destroyed before its device is
        // closed.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
    }
    if (_device) alcCloseDevice(_device);
}

void SoundDevice::PlaceListener(const Vec3& position, const Quat& rotation) {
    const Vec3 place = ToSoundSpace(position);
    const Vec3 forward = ToSoundSpace(rotation * kForward);
    const Vec3 up = ToSoundSpace(rotation * kUp);
    const std::array orientation{forward.x, forward.y, forward.z, up.x, up.y, up.z};
    alListener3f(AL_POSITION, place.x, place.y, place.z);
    alListenerfv(AL_ORIENTATION, orientation.data());
}

void SoundDevice::MixLoopback(float seconds, std::vector<Vec2>& mix) {
    // Rounded to whole frames: a sixtieth of a second gives 800, rendered below as 240, 240, 240
    // and 80.
    const auto frames = static_cast<ALCsizei>(std::lround(seconds * kLoopbackRate));
    if (!_isLoopback || frames <= 0) return;
    const std::size_t start = mix.size();
    mix.resize(start + static_cast<std::size_t>(frames));
    for (ALCsizei done = 0; done < frames; done += kLoopbackPiece) {
        alcRenderSamplesSOFT(_device, &mix[start + static_cast<std::size_t>(done)],
                             std::min(kLoopbackPiece, frames - done));
    }
}

}  // namespace quendrel
