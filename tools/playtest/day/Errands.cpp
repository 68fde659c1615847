#include "playtest/day/Errands.h"

#include <algorithm>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "player/interaction/InteractReceiver.h"
#include "player/items/EquipableSwitcher.h"
#include "player/items/InteractablePickup.h"
#include "player/movement/Player.h"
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
constexpr float kStepAside = 0.2f;  // Metres, since a walk ends only near its goal.

Vec2 Flat(const Vec3& point) { return {point.x, point.z}; }

/// What a player sees of a hinged door: the leaf hangs below its pivot, and it sweeps as far as its farthest corner.
struct Swing {
    explicit Swing(const SwingDoor& door) : hinge(Flat(door.Object().Parent()->Position())) {
        for (const Shape& shape : door.Get<Collider>()->Shapes()) {
            for (const float x : {-1.0f, 1.0f}) {
                for (const float z : {-1.0f, 1.0f}) {
                    const Vec3 corner = shape.center + shape.rotation * (shape.halfSize * Vec3(x, 0.0f, z));
                    radius = std::max(radius, glm::distance(Flat(corner), hinge));
                }
            }
        }
    }

    Vec2 hinge;
    float radius = 0.0f;  ///< Metres.
};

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
        if (IsOpenOver(*obstacle, *thing)) return ShutFromBehind(obstacle);
        return Use(obstacle, detoursLeft - 1);
    }
    if (route.empty()) _driver.GiveUp("looking for a way to " + thing->Label());
    Operate(thing, Driver::Anywhere);
}

bool Errands::IsOpenOver(const SceneObject& door, const SceneObject& thing) {
    const auto swingDoor = door.Get<SwingDoor>();
    if (!swingDoor || swingDoor->GetDoorState() != SwingDoor::DoorState::Opened) return false;
    const Swing swing(*swingDoor);
    return glm::distance(Flat(Sight(thing).Middle()), swing.hinge) < swing.radius;
}

// From outside its swing the leaf shuts without turning back for the player, and comes away from what it hid. Where
// the open leaf can be reached from there, that is on the hidden thing's side: shut from the other, the door would
// only be opened over the thing again.
void Errands::ShutFromBehind(Driver::Thing door) {
    const Swing swing(*door->Get<SwingDoor>());
    const float clear = swing.radius + Player::Instance->Get<CapsuleCollider>()->Radius() + kStepAside;
    Operate(door, [&](Vec2 place) { return glm::distance(place, swing.hinge) > clear; });
}

void Errands::Operate(Driver::Thing thing, const Driver::Footing& mayStand) {
    _driver.Approach(thing, mayStand);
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
