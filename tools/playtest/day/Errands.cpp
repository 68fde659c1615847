#include "playtest/day/Errands.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "player/interaction/InteractReceiver.h"
#include "player/items/EquipableSwitcher.h"
#include "player/items/InteractablePickup.h"
#include "playtest/FloorMap.h"
#include "playtest/Sight.h"
#include "shop/world/SwingDoor.h"

namespace quendrel {
namespace {

constexpr float kAimSeconds = 3.0f;
constexpr float kSettleSeconds = 0.35f;
constexpr float kSqueeze = 0.2f;        // Metres. A route that comes closer to a shut door leads through it.
constexpr float kBrush = 0.05f;         // Metres. One that only passes an open door walks round it.
constexpr float kFarthestCover = 1.3f;  // Metres.
constexpr float kHeadHeight = 1.5f;

}  // namespace

Asset<InventoryItem> HeldItem() { return EquipableSwitcher::Instance->GetEquippedWeapon(); }

bool IsUsable(const SceneObject& thing) { return thing.IsActive() && thing.Tag() == kInteractableTag; }

void Errands::WalkTo(Vec2 place) {
    if (const auto door = DoorOn(_driver.RouteTo(place))) return Use(door);
    _driver.WalkTo(place);
}

void Errands::Approach(Driver::Thing thing) {
    if (const auto door = DoorOn(_driver.RouteTo(*thing))) return Use(door);
    _driver.Approach(thing);
}

void Errands::Use(Driver::Thing thing, int detoursLeft) {
    const std::vector<Vec2> route = _driver.RouteTo(*thing);
    const Driver::Thing obstacle = route.empty() ? CoverOf(*thing) : DoorOn(route);
    if (obstacle && obstacle != thing && detoursLeft > 0) {
        if (obstacle->Get<InteractablePickup>() && HeldItem()) return EmptyHand();
        return Use(obstacle, detoursLeft - 1);
    }
    if (route.empty()) _driver.GiveUp("looking for a way to " + thing->Label());

    _driver.Approach(thing);
    _driver.Select(thing, kAimSeconds);
    _driver.Use();
    _driver.Wait(kSettleSeconds);
    if (thing && thing->Get<SwingDoor>()) {
        const SwingDoor& door = *thing->Get<SwingDoor>();
        _driver.WaitFor(thing->Label() + " to rest", [&door] {
            return door.GetDoorState() != SwingDoor::DoorState::Opening &&
                   door.GetDoorState() != SwingDoor::DoorState::Closing;
        });
    }
}

void Errands::EmptyHand() {
    const Driver::Thing bin = _driver.Find("/TrashCan");
    const std::vector<Vec2> route = _driver.RouteTo(*bin);
    if (bin->Get<IInteractable>()->GetAnyInteractableAction() && !route.empty() && !DoorOn(route)) return Use(bin);
    _driver.Drop();
    _driver.Wait(kSettleSeconds);
}

Driver::Thing Errands::DoorOn(const std::vector<Vec2>& route) const {
    const auto doors = _driver.GetEngine().Use<Scene>().Root().GetAllInChildren<SwingDoor>();
    for (const Vec2 place : route) {
        for (const auto& door : doors) {
            const Shape leaf = door->Get<Collider>()->Shapes().front();
            // Shutting an open door that the route only passes would hide what lies behind it, and then the next
            // look would open it again.
            const float squeeze = door->GetDoorState() == SwingDoor::DoorState::Opened ? kBrush : kSqueeze;
            const bool blocks = leaf.Bounds().min.y < kHeadHeight && GapBetween(place, leaf) < squeeze;
            if (blocks && IsUsable(door->Object())) return door->Object();
        }
    }
    return nullptr;
}

Driver::Thing Errands::CoverOf(const SceneObject& thing) const {
    const Vec3 middle = Sight(thing).Middle();
    Driver::Thing nearest;
    float least = kFarthestCover;
    for (const auto& receiver : _driver.GetEngine().Use<Scene>().Root().GetAllInChildren<InteractReceiver>()) {
        SceneObject& other = receiver->Object();
        const bool canBeMoved = other.Get<SwingDoor>() || other.Get<InteractablePickup>();
        if (!canBeMoved || &other == &thing || !IsUsable(other)) continue;
        const float distance = glm::distance(Sight(other).Middle(), middle);
        if (distance >= least || _driver.RouteTo(other).empty()) continue;
        least = distance;
        nearest = other;
    }
    return nearest;
}

}  // namespace quendrel
