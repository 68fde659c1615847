#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/data/DataFiles.h"

namespace quendrel {

struct SoundFormat {
    int channels = 0;
    int rate = 0;  ///< Frames a second. A frame is one sample of each channel.
    std::size_t frames = 0;
};

/// Reads a sound file as 16-bit samples, a piece at a time. The file must outlive it.
class Decoder {
public:
    /// Throws `DataError` for anything but 16-bit WAV or Ogg Vorbis, in mono or stereo.
    static std::unique_ptr<Decoder> Open(const DataFile& file);

    virtual ~Decoder() = default;

    const SoundFormat& Format() const { return _format; }

    /// Fills `samples`, channels interleaved, and answers how many it wrote: fewer only at the end.
    virtual std::size_t Read(std::span<std::int16_t> samples) = 0;
    virtual void Rewind() = 0;

    /// Whether a read is no more than a copy, which costs less than handing it to another thread.
    virtual bool ReadsByCopying() const = 0;

protected:
    SoundFormat _format;
};

}  // namespace quendrel
