/*
 * Shares a fixed pool of voices among the playing sources. Start picks a voice and gives it the
 * source, Stop lets that voice fade out, and Step places the listener, then steps the voices, then
 * mixes what they queued. With no device the pool stays empty, so starting or stopping a sound
 * finds no voice and does nothing.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/DecodingThread.h"
#include "engine/audio/SoundDevice.h"
#include "engine/audio/Voice.h"

namespace quendrel {

Audio::Audio(SoundOutput output) {
    if (output == SoundOutput::Silent) return;
    _device = SoundDevice::Open(output);
    if (!_device) {
        Log::Warning("No sound device: the game plays in silence");
        return;
    }
    _decoding = std::make_unique<DecodingThread>();
    while (_voices.size() < kVoiceCount) _voices.push_back(std::make_unique<Voice>(*_decoding));
}

Audio::~Audio() = default;

void Audio::HearFrom(const Component& listener) { _listener = listener; }

void Audio::Start(const AudioSource& source) {
    auto voice = std::ranges::find_if(_voices, [](const auto& each) { return each->IsFree(); });
    if (voice == _voices.end()) {
        voice = std::ranges::find_if(_voices, [](const auto& each) { return each->IsFading(); });
    }
    if (voice == _voices.end()) {
        // A free voice comes first, then one that is fading, and only then is a sound that is
        // still heard cut off. If every voice loops, the new sound is dropped.
        voice = std::ranges::find_if(_voices, [](const auto& each) { return !each->Source()->loops; });
    }
    if (voice == _voices.end()) return;
    (*voice)->Assign(source);
    // The voice just started goes to the back, so the searches above meet the oldest first:
    // starting A in A B C leaves B C A.
    std::rotate(voice, voice + 1, _voices.end());
}

void Audio::Stop(const AudioSource& source) {
    for (const auto& voice : _voices) {
        if (voice->Source() == &source) voice->FadeOut();
    }
}

void Audio::Step(float seconds) {
    if (!_device) return;
    if (_listener && _listener->IsRunning()) _device->PlaceListener(_listener->Position(), _listener->Rotation());
    for (const auto& voice : _voices) voice->Step(seconds);
    if (mixesEveryStep) Mix(seconds);
}

void Audio::Mix(float seconds) {
    if (_device) _device->MixLoopback(seconds, _mix);
}

std::vector<Vec2> Audio::TakeMix() { return std::exchange(_mix, {}); }

}  // namespace quendrel
