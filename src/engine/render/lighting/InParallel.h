#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace quendrel {

/// Calls `work(index)` for every index below `count`, on all cores, and returns when all is done.
template <class Work>
void InParallel(std::size_t count, const Work& work) {
    static const std::size_t cores = std::thread::hardware_concurrency();
    std::atomic<std::size_t> next = 0;
    const auto drain = [&] {
        for (std::size_t index = next++; index < count; index = next++) work(index);
    };
    std::vector<std::jthread> helpers;
    while (helpers.size() + 1 < std::min(count, cores)) {
        helpers.emplace_back(drain);
    }
    drain();
}

}  // namespace quendrel
