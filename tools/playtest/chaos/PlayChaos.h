#pragma once

#include <cstdint>

namespace quendrel {

struct SeedRange {
    std::uint64_t first = 1;
    std::uint64_t last = 1;
    bool traces = false;
};

/// One day with hostile play in every stage. The seed also picks the input, the frame rate and the answer to the
/// lady. It throws on a logged error, on the player or the mop outside the rooms, and if the day cannot be finished.
///
/// Whoever has confirmed quitting is not stuck: the game is then started anew, and the hostile play goes on.
void PlayChaos(std::uint64_t seed, bool traces = false);

/// Each seed in a process of its own, so that a crash or a hang fails that seed alone. Prints the failures and
/// the totals, and answers how many failed.
int PlayChaosSeeds(const SeedRange& seeds);

}  // namespace quendrel
