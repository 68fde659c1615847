#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Trackable.h"
#include "playtest/day/DayBot.h"

namespace quendrel {

class StoreManager;

/// What the answer to the lady leads to, and nothing else: taken in, she orders at the counter before she goes; sent
/// away, she goes without ordering. It throws a `std::runtime_error` that says what she did instead.
class LadysAnswer final : public Trackable {
public:
    explicit LadysAnswer(LadyAnswer answer) : _answer(answer) {}

    /// After every frame.
    void Watch();

    /// Once the night is over.
    void MustHaveBeenFollowed() const;

private:
    LadyAnswer _answer;
    Ref<StoreManager> _store;  ///< Of the shop as it was last entered.
    bool _hasOrdered = false;
    std::optional<bool> _hadOrderedAsSheLeft;
    bool _wasTakenAsRefused = false;  ///< By her own record, as she left.
};

}  // namespace quendrel
