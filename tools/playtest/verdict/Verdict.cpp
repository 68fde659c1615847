/*
 * Holds the record of a played night against fixed rules, and throws at the first one that is
 * broken. The checks share no state and read only what they are given, so each can run whenever
 * its own part of the record is ready.
 */
#include "playtest/verdict/Verdict.h"

#include "engine/core/Names.h"

namespace quendrel {
namespace {

// The sums are floats, so a gap of up to 0.005 counts as rounding, while one of 0.01 fails.
constexpr float kNegligibleSum = 0.005f;

/// Each with the reason why hostile play is bound to cause it.
const std::vector<std::string_view> kExpectedWarnings{};

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what); }

/// Of the script's own enumeration, so that a stage added at the end is waited for too.
constexpr DayBot::Stage LastStage() {
    // Assumes that a name's index is its stage's value. Empty names are passed over: with "A", "B"
    // and "" the last stage is 1.
    const auto& names = kEnumNames<DayBot::Stage>;
    std::size_t last = 0;
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (!names[index].empty()) last = index;
    }
    return static_cast<DayBot::Stage>(last);
}

}  // namespace

void MustBeInOrder(const std::vector<StageStart>& stages, bool isOver) {
    for (std::size_t index = 0; index < stages.size(); ++index) {
        const auto [stage, isAfterAnUnheldOrder] = stages[index];
        // The first entry either continues here or throws on the next line, so index - 1 is never
        // reached at 0.
        if (index == 0 && stage == DayBot::Stage::Stage1) continue;
        if (index == 0) Fail(fmt::format("The day began with {}", EnumName(stage)));
        const DayBot::Stage before = stages[index - 1].stage;
        const int step = static_cast<int>(stage) - static_cast<int>(before);
        if (step == 1) continue;
        // From stage 3, stage 4 is one step, and stage 5 passes only with the flag. A repeated
        // stage gives 0 and fails, as does a step back.
        if (step == 2 && isAfterAnUnheldOrder) continue;
        Fail(fmt::format("{} came after {}", EnumName(stage), EnumName(before)));
    }
    if (!isOver) return;
    // Has to come before back(), which is undefined on an empty vector.
    if (stages.empty()) Fail("The night was over before it began");
    if (stages.back().stage != LastStage()) {
        Fail(fmt::format("The night was over after {}, before {}", EnumName(stages.back().stage),
                         EnumName(LastStage())));
    }
}

void MustBeExpected(const std::vector<std::string>& warnings) {
    for (const std::string& warning : warnings) {
        const auto isExpected = [&](std::string_view start) { return warning.starts_with(start); };
        // A warning is matched by how it starts, so its variable ending does not matter. While the
        // list is empty, any warning fails.
        if (!std::ranges::any_of(kExpectedWarnings, isExpected)) Fail("A warning was logged: " + warning);
    }
}

void MustAddUp(const DayRecord& record) {
    const auto differ = [](float one, float other) { return std::abs(one - other) > kNegligibleSum; };
    if (differ(record.paidOut, record.delivered)) {
        Fail(fmt::format("The customers paid {} for orders worth {}", record.paidOut, record.delivered));
    }
    if (differ(record.cash, record.taken)) {
        Fail(fmt::format("The register holds {}, but {} was taken from the tray", record.cash, record.taken));
    }
}

}  // namespace quendrel
