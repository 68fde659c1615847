#pragma once

#include "playtest/day/DayRecord.h"

namespace quendrel {

class Collider;
class InteractablePickup_Mop;

/// What no night may show, however it was played. Each of these throws a `std::runtime_error` that says what.

/// As soon as a stage begins: the day has begun with the first, and gone on one stage at a time.
void MustBeInOrder(const std::vector<DayBot::Stage>& stages);

/// Whenever one is logged: only those that hostile play is bound to cause.
void MustBeExpected(const std::vector<std::string>& warnings);

/// Once the night is over: every order that was handed over was paid in full, and the register holds exactly
/// what the player took. What was left lying about is the player's loss.
void MustAddUp(const DayRecord& record);

/// The player and the mop are in the rooms; cups, lids, drinks, notes and coins are there too, and customers there
/// or in the arcade; and none of these is inside a wall or a piece of furniture.
class Whereabouts {
public:
    explicit Whereabouts(Engine& engine) : _engine(engine) {}

    /// After every frame. It looks at the player and the mop each time, and at everything else now and then.
    void Check();

private:
    void CheckThings();

    Engine& _engine;
    Ref<InteractablePickup_Mop> _mop;     ///< The one that was last seen lying about.
    double _nextThoroughLook = 0.0;       ///< Of unscaled time.
    std::vector<Ref<Collider>> _sinking;  ///< What was inside a solid at the last look.
    std::vector<Ref<Collider>> _resting;  ///< What was clear of them, and asleep.
};

}  // namespace quendrel
