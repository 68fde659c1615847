#include "playtest/chaos/Verdict.h"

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
constexpr float kDeepestTouch = 0.02f;  // Metres into a solid that a resting or pressed thing may sink.
constexpr float kNegligibleSum = 0.005f;

/// Each with the reason why hostile play is bound to cause it.
const std::vector<std::string_view> kExpectedWarnings{};

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what); }

std::string Where(const Vec3& point) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", point.x, point.y, point.z); }

void MustBeInTheRooms(std::string_view who, const Vec3& point) {
    if (!IsInTheRooms(point)) Fail(fmt::format("{} is outside the rooms, at {}", who, Where(point)));
}

/// What is neither a trigger nor moved by physics, with the box that holds it.
struct Solid {
    Ref<Collider> collider;
    Region bounds;
};

Region BoundsOf(const Collider& collider) {
    const std::vector<Shape> shapes = collider.Shapes();
    if (shapes.empty()) return {};
    Region bounds = shapes.front().Bounds();
    for (const Shape& shape : shapes) bounds = bounds.Joined(shape.Bounds());
    return bounds;
}

std::vector<Solid> Solids(const Scene& scene) {
    std::vector<Solid> solids;
    for (const auto& collider : scene.Root().GetAllInChildren<Collider>()) {
        if (collider->IsEnabled() && !collider->IsTrigger() && !collider->Get<Body>()) {
            solids.push_back({collider, BoundsOf(*collider)});
        }
    }
    return solids;
}

/// The deepest solid that the thing is in, beyond what resting or pressing on it may sink.
std::optional<std::pair<Ref<Collider>, float>> SolidAround(const Collider& thing, const std::vector<Solid>& solids) {
    const LayerMask meets = thing.Use<Layers>().CollidingWith(thing.Object().GetLayer());
    const Region bounds = BoundsOf(thing);
    std::optional<std::pair<Ref<Collider>, float>> deepest;
    for (const auto& [solid, solidBounds] : solids) {
        if (!solidBounds.Overlaps(bounds) || !meets.Contains(solid->Object().GetLayer())) continue;
        const auto overlap = Physics::FindPenetration(thing, *solid);
        if (overlap && overlap->distance > kDeepestTouch && (!deepest || overlap->distance > deepest->second)) {
            deepest.emplace(solid, overlap->distance);
        }
    }
    return deepest;
}

}  // namespace

void MustBeInOrder(const std::vector<DayBot::Stage>& stages) {
    using enum DayBot::Stage;
    for (std::size_t index = 0; index < stages.size(); ++index) {
        const DayBot::Stage stage = stages[index];
        if (index == 0 && stage == Stage1) continue;
        if (index == 0) Fail(fmt::format("The day began with {}", EnumName(stage)));
        const DayBot::Stage before = stages[index - 1];
        if (static_cast<int>(stage) == static_cast<int>(before) + 1) continue;
        // The first customer may have been served before the drink was ever in hand.
        if (before == Stage5 && stage == Stage7) continue;
        Fail(fmt::format("{} came after {}", EnumName(stage), EnumName(before)));
    }
}

void MustBeExpected(const std::vector<std::string>& warnings) {
    for (const std::string& warning : warnings) {
        const auto isExpected = [&](std::string_view start) { return warning.starts_with(start); };
        if (!std::ranges::any_of(kExpectedWarnings, isExpected)) Fail("A warning was logged: " + warning);
    }
}

void MustAddUp(const DayRecord& record) {
    const auto differ = [](float one, float other) { return std::abs(one - other) > kNegligibleSum; };
    if (differ(record.paidOut, record.delivered)) {
        Fail(fmt::format("The customers paid {} for orders worth {}", record.paidOut, record.delivered));
    }
    if (differ(record.cash, record.taken)) {
        Fail(fmt::format("The register holds {}, but {} was taken from the tray", record.cash, record.taken));
    }
}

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
    const std::vector<Solid> solids = Solids(scene);
    std::vector<Ref<Collider>> sinking;
    std::vector<Ref<Collider>> resting;
    const auto check = [&](const SceneObject& object, bool isInPlace) {
        const auto collider = object.Get<Collider>();
        if (!collider || !collider->IsEnabled() || collider->IsTrigger()) return;  // Held, or on its way.
        if (!isInPlace) Fail(fmt::format("{} is outside the rooms, at {}", object.Label(), Where(object.Position())));
        // What has lain still since it was last found clear is clear still, and most things lie still.
        const auto body = object.Get<Body>();
        const bool isAsleep = body && body->IsAsleep();
        if (isAsleep && std::ranges::find(_resting, collider) != _resting.end()) return resting.push_back(collider);
        const auto solid = SolidAround(*collider, solids);
        if (!solid) {
            if (isAsleep) resting.push_back(collider);
            return;
        }
        // A thing that hits a solid hard is inside it for a step or two. One that stays there is stuck.
        if (std::ranges::find(_sinking, collider) == _sinking.end()) return sinking.push_back(collider);
        Fail(fmt::format("{} at {} is {:.3f} m inside {}", object.Label(), Where(object.Position()), solid->second,
                         solid->first->Object().Label()));
    };
    for (const auto& pickup : scene.Root().GetAllInChildren<Pickup>()) {
        if (pickup->Get<Body>() && !pickup->Get<InteractablePickup_Mop>()) {
            check(pickup->Object(), IsInTheRooms(pickup->Position()));
        }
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
