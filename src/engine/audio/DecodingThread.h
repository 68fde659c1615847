#pragma once

#include <array>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/audio/Decoder.h"

namespace quendrel {

/// Up to `kFrames` of a clip's sound, channels interleaved.
struct SoundBlock {
    static constexpr std::size_t kFrames = 4096;

    /// Reads on from where the decoder is, until the block is full or the clip has ended.
    void ReadFrom(Decoder& decoder);
    bool IsFull(const Decoder& decoder) const { return count == Capacity(decoder); }

    std::array<std::int16_t, kFrames * 2> samples{};
    std::size_t count = 0;  ///< Of samples.

private:
    static std::size_t Capacity(const Decoder& decoder) {
        return kFrames * static_cast<std::size_t>(decoder.Format().channels);
    }
};

/// Decodes for every voice on a thread of its own, so that a frame only hands on what was decoded since the last.
/// Nothing else may use a decoder until the block that it is reading is ready.
class DecodingThread {
public:
    DecodingThread();

    /// The next block of `decoder`, read after every block that was asked for before it.
    std::future<std::unique_ptr<SoundBlock>> Read(Decoder& decoder);

private:
    void Work(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _posted;
    std::deque<std::packaged_task<std::unique_ptr<SoundBlock>()>> _reads;
    std::jthread _thread;  ///< Last, so that it stops before the rest goes. A read left waiting is broken off.
};

}  // namespace quendrel
