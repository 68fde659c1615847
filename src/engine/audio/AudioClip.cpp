/*
 * Opens a decoder once, to reject a bad file early and to measure it: 96000 frames at 48000 a
 * second make 2 seconds.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/Decoder.h"

namespace quendrel {

AudioClip::AudioClip(Services&, const DataFile& file) : _file(file) {
    const SoundFormat format = Decoder::Open(_file)->Format();
    _length = static_cast<float>(format.frames) / static_cast<float>(format.rate);
}

}  // namespace quendrel
