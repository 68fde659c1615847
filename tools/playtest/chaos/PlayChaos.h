#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace quendrel {

struct ChaosOptions {
    std::vector<std::filesystem::path> dataFolders;  ///< Searched before the shipped data.
    bool traces = false;
    /// Every so many seeds, the day is drawn into a window of the X display, as the game draws it.
    unsigned windowedEvery = 0;
    unsigned jobs = 1;  ///< Seeds played at once, each in its own process.
};

/// One day with hostile play in every stage. The seed also picks the input, the frame rate and the answer to the
/// lady. It throws on a logged error or an unexpected warning, on a stage out of its turn, on a person or a thing
/// outside the rooms or inside a solid, on money that does not add up, and if the day cannot be finished.
///
/// Whoever has confirmed quitting is not stuck: the game is then started anew, and the hostile play goes on.
void PlayChaos(std::uint64_t seed, const ChaosOptions& chaos = {});

/// Each seed in a process of its own, so that a crash or a hang fails that seed alone, and up to `jobs` of them at
/// once. Prints the failures as they come and the totals at the end, and answers how many failed.
int PlayChaosSeeds(std::uint64_t first, std::uint64_t last, const ChaosOptions& chaos);

}  // namespace quendrel
