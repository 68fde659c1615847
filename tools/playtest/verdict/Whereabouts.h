#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Trackable.h"
#include "engine/physics/Region.h"

namespace quendrel {

class Collider;
class Engine;
class InteractablePickup_Mop;

/// The player and the mop are in the rooms; cups, lids, drinks, notes and coins are there too, and customers there
/// or in the arcade; and none of these is inside a wall or a piece of furniture. It throws a `std::runtime_error`
/// that says what is where.
class Whereabouts {
public:
    explicit Whereabouts(Engine& engine) : _engine(engine) {}

    /// After every frame. It looks at the player and the mop each time, and at everything else now and then.
    void Check();

private:
    void CheckThings();

    Engine& _engine;
    Ref<InteractablePickup_Mop> _mop;     ///< The one that was last seen lying about.
    double _nextThoroughLook = 0.0;       ///< Of the game's time.
    std::vector<Ref<Collider>> _sinking;  ///< What was inside a solid at the last look.
    std::vector<Ref<Collider>> _resting;  ///< What was clear of them, and asleep.
};

}  // namespace quendrel
