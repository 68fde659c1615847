/*
 * Hands out slots and counts their lives, so a `Lifetime` can be checked without touching its
 * object.
 */
#include "engine/core/Trackable.h"

namespace quendrel {

Trackable::Trackable() {
    if (Lifetime::_freeSlots.empty()) {
        _lifetime._slot = static_cast<std::uint32_t>(Lifetime::_generations.size());
        // Starts at 1, because 0 marks a lifetime that never began.
        Lifetime::_generations.push_back(1);
    } else {
        _lifetime._slot = Lifetime::_freeSlots.back();
        Lifetime::_freeSlots.pop_back();
    }
    _lifetime._generation = Lifetime::_generations[_lifetime._slot];
}

Trackable::~Trackable() {
    // Copies that hold generation 1 no longer match 2, even once the slot is reused.
    ++Lifetime::_generations[_lifetime._slot];
    Lifetime::_freeSlots.push_back(_lifetime._slot);
}

std::string Trackable::Label() const { return "an unnamed owner"; }

}  // namespace quendrel
