#pragma once

#include "engine/data/Asset.h"
#include "playtest/Driver.h"

namespace quendrel {

class InventoryItem;

/// Empty for an empty hand.
Asset<InventoryItem> HeldItem();

bool IsUsable(const SceneObject& thing);

/// The driver's walking and using, with a player's common sense: when a door or some clutter is in the way, each
/// operation deals with that and nothing else. The caller looks at the world again, and asks again.
class Errands {
public:
    explicit Errands(Driver& driver) : _driver(driver) {}

    void WalkTo(Vec2 place);
    void Approach(Driver::Thing thing);

    /// Waits until it has had its first effect: what is picked up is in the hand by then.
    void Use(Driver::Thing thing) { Use(thing, kMostDetours); }
    void Use(std::string_view path) { Use(_driver.Find(path)); }

    void EmptyHand();

private:
    static constexpr int kMostDetours = 3;

    void Use(Driver::Thing thing, int detoursLeft);

    /// Approaches, selects and uses; a door it also waits for to come to rest.
    void Operate(Driver::Thing thing, const Driver::Footing& mayStand);

    /// Whether the door stands open and the thing lies within its swing, where the leaf hides it.
    static bool IsOpenOver(const SceneObject& door, const SceneObject& thing);

    /// From outside the swing.
    void ShutFromBehind(Driver::Thing door);

    /// The first door that the route passes through.
    Driver::Thing DoorOn(const std::vector<Vec2>& route) const;

    /// The door or the loose item that is likeliest to hide the thing.
    Driver::Thing CoverOf(const SceneObject& thing) const;

    Driver& _driver;
};

}  // namespace quendrel
