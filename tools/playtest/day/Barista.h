#pragma once

#include "playtest/day/Errands.h"

namespace quendrel {

/// Works the drinks bench. It keeps no plan: each call looks at the hand, the cup area and the counter, and takes
/// one step from there.
class Barista {
public:
    explicit Barista(Driver& driver) : _driver(driver), _errands(driver) {}

    /// Towards the whole order on the counter, ringing the bell for each drink of it that is set down.
    void Serve(std::vector<Asset<InventoryItem>> order);

    /// Towards one more of this sealed drink on the counter.
    void Make(Asset<InventoryItem> drink);

private:
    struct Recipe {
        Asset<InventoryItem> cup;
        Asset<InventoryItem> tea;
        Asset<InventoryItem> lid;
        Driver::Thing container;
    };

    Recipe RecipeOf(Asset<InventoryItem> drink) const;

    Driver& _driver;
    Errands _errands;
    std::size_t _servedAtTheBell = 0;  ///< Of the order, on the counter when the bell was last rung.
};

}  // namespace quendrel
