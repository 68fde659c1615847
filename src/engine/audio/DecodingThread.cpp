#include "engine/audio/DecodingThread.h"

#include <pthread.h>
#include <sched.h>

namespace quendrel {

void SoundBlock::ReadFrom(Decoder& decoder) {
    count += decoder.Read(std::span(samples).subspan(count, Capacity(decoder) - count));
}

// A block is asked for long before it is needed, so the thread waits for a core that has nothing else to do: without a
// graphics card, the cores draw the frame.
DecodingThread::DecodingThread() : _thread([this](const std::stop_token& stop) { Work(stop); }) {
    const sched_param idle{};
    pthread_setschedparam(_thread.native_handle(), SCHED_IDLE, &idle);
}

std::future<std::unique_ptr<SoundBlock>> DecodingThread::Read(Decoder& decoder) {
    std::packaged_task<std::unique_ptr<SoundBlock>()> read([&decoder] {
        auto block = std::make_unique<SoundBlock>();
        block->ReadFrom(decoder);
        return block;
    });
    std::future<std::unique_ptr<SoundBlock>> block = read.get_future();
    {
        const std::scoped_lock lock(_mutex);
        _reads.push_back(std::move(read));
    }
    _posted.notify_one();
    return block;
}

void DecodingThread::Work(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    while (_posted.wait(lock, stop, [this] { return !_reads.empty(); })) {
        std::packaged_task<std::unique_ptr<SoundBlock>()> read = std::move(_reads.front());
        _reads.pop_front();
        lock.unlock();
        read();
        lock.lock();
    }
}

}  // namespace quendrel
