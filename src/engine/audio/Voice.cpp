#include "engine/audio/Voice.h"

#include <AL/alext.h>

#include "engine/audio/SoundDevice.h"
#include "engine/core/Clock.h"

namespace quendrel {
namespace {

constexpr float kLowestPitch = 0.01f;

ALint Query(ALuint voice, ALenum property) {
    ALint value = 0;
    alGetSourcei(voice, property, &value);
    return value;
}

}  // namespace

Voice::Voice(DecodingThread& decoding) : _decoding(decoding) {
    alGenSources(1, &_name);
    alGenBuffers(kBufferCount, _buffers.data());
}

Voice::~Voice() {
    ForgetReadAhead();
    alDeleteSources(1, &_name);
    alDeleteBuffers(kBufferCount, _buffers.data());
}

void Voice::Assign(const AudioSource& source) {
    Silence();
    _decoder = Decoder::Open(source.clip->File());
    _source = source;
}

// OpenAL moves a source's level to a new one gradually over the next piece that it mixes, so a sound that stops this
// way ends without a click, which stopping it at once would make.
void Voice::FadeOut() {
    if (IsFree() || IsFading()) return;
    _source = nullptr;
    if (Query(_name, AL_SOURCE_STATE) != AL_PLAYING) {
        Silence();
        return;
    }
    alSourcef(_name, AL_GAIN, 0.0f);
    _fadeHeard = 0.0f;
    // What is queued is OpenAL's own copy, and the clip's file may go with its source.
    ForgetReadAhead();
    _decoder.reset();
}

void Voice::Silence() {
    alSourceRewind(_name);
    alSourcei(_name, AL_BUFFER, AL_NONE);
    _spareBuffers.assign(_buffers.begin(), _buffers.end());
    _source = nullptr;
    _settings = {};
    _fadeHeard.reset();
    ForgetReadAhead();
    _decoder.reset();
}

void Voice::Step(float seconds) {
    if (IsFading()) {
        // The fade is heard in the mix that follows the step in which it began.
        if (*_fadeHeard >= kFadeHold) {
            Silence();
        } else {
            *_fadeHeard += seconds;
        }
        return;
    }
    if (!_source) {
        FadeOut();  // Its source went without stopping it.
        return;
    }
    FollowSource();

    // Asked first: a voice that runs dry just after this is caught by the next step, and repeats nothing.
    const bool isMixing = Query(_name, AL_SOURCE_STATE) == AL_PLAYING;
    ReclaimPlayedBuffers();
    while (!_spareBuffers.empty()) {
        const std::unique_ptr<SoundBlock> block = NextBlock(IsRunningLow());
        if (!block || block->count == 0) break;
        QueueBuffer(*block);
    }
    if (isMixing) return;

    if (_spareBuffers.size() == kBufferCount) {
        Silence();
    } else {
        alSourcePlay(_name);
    }
}

void Voice::FollowSource() {
    const AudioSource& source = *_source;
    const Vec3 place = source.isSpatial ? ToSoundSpace(source.Position()) : Vec3(0.0f);
    const Settings settings{place, source.isSpatial, source.fullVolumeRadius, source.Volume(), source.pitch};
    if (std::exchange(_settings, settings) == settings) return;

    alSourcei(_name, AL_SOURCE_RELATIVE, !source.isSpatial);
    alSourcei(_name, AL_SOURCE_SPATIALIZE_SOFT, source.isSpatial);
    alSource3f(_name, AL_POSITION, place.x, place.y, place.z);
    alSourcef(_name, AL_REFERENCE_DISTANCE, source.fullVolumeRadius);
    alSourcef(_name, AL_GAIN, source.Volume());
    alSourcef(_name, AL_PITCH, std::max(source.pitch, kLowestPitch));
}

void Voice::ReclaimPlayedBuffers() {
    for (ALint played = Query(_name, AL_BUFFERS_PROCESSED); played > 0; --played) {
        alSourceUnqueueBuffers(_name, 1, &_spareBuffers.emplace_back());
    }
}

// Whether the queue could run dry within the longest frame, the buffer that is playing not counted. Only then does a
// step read a block itself, or wait for the one being decoded, so the loopback output never runs dry: its mix is the
// same however fast the decoding thread is.
bool Voice::IsRunningLow() const {
    const std::size_t waiting = std::max(kBufferCount - _spareBuffers.size(), std::size_t{1}) - 1;
    const double seconds = static_cast<double>(waiting * SoundBlock::kFrames) / _decoder->Format().rate;
    return seconds < Clock::kLongestFrame * std::max(_source->pitch, kLowestPitch);
}

// A voice that runs low reads for itself: it would have to wait, and waking the decoding thread, which yields to
// everything else, takes far longer than the read. So a voice that has just started fills its queue here at once, and
// a file that is only copied is never handed over at all.
std::unique_ptr<SoundBlock> Voice::NextBlock(bool isRunningLow) {
    std::unique_ptr<SoundBlock> block;
    if (!_readAhead.valid()) {
        block = std::make_unique<SoundBlock>();
        block->ReadFrom(*_decoder);
    } else if (isRunningLow || _readAhead.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        block = _readAhead.get();
    } else {
        return nullptr;
    }
    if (!block->IsFull(*_decoder) && _source->loops) {
        _decoder->Rewind();
        block->ReadFrom(*_decoder);
    }
    if (block->IsFull(*_decoder) && !isRunningLow && !_decoder->ReadsByCopying()) {
        _readAhead = _decoding.Read(*_decoder);
    }
    return block;
}

void Voice::QueueBuffer(const SoundBlock& block) {
    const int channels = _decoder->Format().channels;
    alBufferData(_spareBuffers.back(), channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, block.samples.data(),
                 static_cast<ALsizei>(block.count * sizeof(std::int16_t)), _decoder->Format().rate);
    alSourceQueueBuffers(_name, 1, &_spareBuffers.back());
    _spareBuffers.pop_back();
}

void Voice::ForgetReadAhead() {
    if (_readAhead.valid()) _readAhead.wait();
    _readAhead = {};
}

}  // namespace quendrel
