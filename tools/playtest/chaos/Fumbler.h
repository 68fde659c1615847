#pragma once

#include <set>

#include "engine/core/Random.h"
#include "playtest/Driver.h"

namespace quendrel {

/// Input with no aim at all. What it presses may stay down until `LetGo`.
class Fumbler {
public:
    Fumbler(Driver& driver, Random& random) : _driver(driver), _random(random) {}

    void AnyFinger();
    void AnyKey();
    void AnyButton();

    /// Use, drop, jump or pause, wherever the player happens to be.
    void AnyAction();

    void LetGo();

private:
    Vec2 AnyPixel();

    Driver& _driver;
    Random& _random;
    std::set<PointerId> _fingers;
    std::set<Key> _keys;
    std::set<Button> _buttons;
};

}  // namespace quendrel
