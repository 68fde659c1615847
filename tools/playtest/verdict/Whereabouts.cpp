#include "playtest/verdict/Whereabouts.h"

#include "engine/core/Clock.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "player/items/Pickup.h"
#include "player/movement/Player.h"
#include "playtest/chaos/Rooms.h"
#include "playtest/day/Errands.h"
#include "shop/npc/Customer.h"
#include "shop/store/InteractableMoney.h"
#include "shop/world/InteractablePickup_Mop.h"
#include "shop/world/Mop.h"

namespace quendrel {
namespace {

constexpr double kThoroughLookSeconds = 1.0;
constexpr float kDeepestTouch = 0.02f;  // Metres into a solid that a resting or pressed thing may sink,
constexpr float kDeepestShare = 0.5f;   // and at most this share of its own half thickness.

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what); }

std::string Where(const Vec3& point) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", point.x, point.y, point.z); }

void MustBeInTheRooms(std::string_view who, const Vec3& point) {
    if (!IsInTheRooms(point)) Fail(fmt::format("{} is outside the rooms, at {}", who, Where(point)));
}

/// What is neither a trigger nor moved by physics, with the box that holds it.
struct Fixture {
    Ref<Collider> collider;
    Region bounds;
};

Region BoundsOf(const std::vector<Shape>& shapes) {
    if (shapes.empty()) return {};
    Region bounds = shapes.front().Bounds();
    for (const Shape& shape : shapes) bounds = bounds.Joined(shape.Bounds());
    return bounds;
}

std::vector<Fixture> Fixtures(const Scene& scene) {
    std::vector<Fixture> fixtures;
    for (const auto& collider : scene.Root().GetAllInChildren<Collider>()) {
        if (collider->IsEnabled() && !collider->IsTrigger() && !collider->Get<Body>()) {
            fixtures.push_back({collider, BoundsOf(collider->Shapes())});
        }
    }
    return fixtures;
}

/// The deepest fixture that the thing is in, beyond what resting or pressing on it may sink: a coin lies wholly
/// inside the counter long before a cup would be found in it.
std::optional<std::pair<Ref<Collider>, float>> FixtureAround(const Collider& thing,
                                                             const std::vector<Fixture>& fixtures) {
    const LayerMask meets = thing.Use<Layers>().CollidingWith(thing.Object().GetLayer());
    const std::vector<Shape> shapes = thing.Shapes();
    const Region bounds = BoundsOf(shapes);
    float deepestAllowed = kDeepestTouch;
    for (const Shape& shape : shapes) deepestAllowed = std::min(deepestAllowed, kDeepestShare * shape.InnerRadius());
    std::optional<std::pair<Ref<Collider>, float>> deepest;
    for (const auto& [fixture, fixtureBounds] : fixtures) {
        if (!fixtureBounds.Overlaps(bounds) || !meets.Contains(fixture->Object().GetLayer())) continue;
        const auto overlap = Physics::FindPenetration(thing, *fixture);
        if (overlap && overlap->distance > deepestAllowed && (!deepest || overlap->distance > deepest->second)) {
            deepest.emplace(fixture, overlap->distance);
        }
    }
    return deepest;
}

}  // namespace

void Whereabouts::Check() {
    if (!Player::Instance) return;
    MustBeInTheRooms("The player", Player::Instance->Position());
    if (!Mop::InHand()) {
        if (!_mop) _mop = _engine.Use<Scene>().Root().GetInChildren<InteractablePickup_Mop>();
        if (!_mop) Fail("The mop is gone");
        if (IsUsable(_mop->Object())) MustBeInTheRooms("The mop", _mop->Position());
    }
    const double now = _engine.Use<Clock>().Now();  // A pause holds a thing that bounces where it is.
    if (now < _nextThoroughLook) return;
    _nextThoroughLook = now + kThoroughLookSeconds;
    CheckThings();
}

void Whereabouts::CheckThings() {
    const Scene& scene = _engine.Use<Scene>();
    const std::vector<Fixture> fixtures = Fixtures(scene);
    std::vector<Ref<Collider>> sinking;
    std::vector<Ref<Collider>> resting;
    const auto check = [&](const SceneObject& object, bool isInPlace) {
        if (!isInPlace) Fail(fmt::format("{} is outside the rooms, at {}", object.Label(), Where(object.Position())));
        const auto collider = object.Get<Collider>();
        if (!collider || !collider->IsEnabled() || collider->IsTrigger()) return;  // Held, or on its way.
        // What has lain still since it was last found clear is clear still, and most things lie still.
        const auto body = object.Get<Body>();
        const bool isAsleep = body && body->IsAsleep();
        if (isAsleep && std::ranges::find(_resting, collider) != _resting.end()) return resting.push_back(collider);
        const auto fixture = FixtureAround(*collider, fixtures);
        if (!fixture) {
            if (isAsleep) resting.push_back(collider);
            return;
        }
        // A thing that hits a solid hard is inside it for a step or two. One that stays there is stuck.
        if (std::ranges::find(_sinking, collider) == _sinking.end()) return sinking.push_back(collider);
        Fail(fmt::format("{} at {} is {:.3f} m inside {}", object.Label(), Where(object.Position()), fixture->second,
                         fixture->first->Object().Label()));
    };
    for (const auto& pickup : scene.Root().GetAllInChildren<Pickup>()) {
        if (pickup->Get<Body>()) check(pickup->Object(), IsInTheRooms(pickup->Position()));
    }
    for (const auto& money : scene.Root().GetAllInChildren<InteractableMoney>()) {
        check(money->Object(), IsInTheRooms(money->Position()));
    }
    for (const auto& customer : scene.Root().GetAllInChildren<Customer>()) {
        check(customer->Object(), IsInTheRoomsOrTheArcade(customer->Position()));
    }
    _sinking = std::move(sinking);
    _resting = std::move(resting);
}

}  // namespace quendrel
