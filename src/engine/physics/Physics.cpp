/*
 * Runs the fixed step and answers casts, on a collider set, a simulation and a contact list that
 * share one State. Step syncs the solids with their objects, moves the bodies, then lists and
 * reports contacts if anything may have changed. BeginStep puts interpolated bodies back at their
 * true places, and Interpolate shows them between steps. Casts sync first as well, so they see
 * changes made since the last step.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Clock.h"
#include "engine/physics/ColliderSet.h"
#include "engine/physics/Contacts.h"

namespace quendrel {
namespace {

// Keeps the swept region finite when the reach passed in is infinite.
constexpr float kLongestCast = 1000.0f;

}  // namespace

struct Physics::State {
    State(const Clock& gameClock, const Layers& layers) : clock(gameClock), colliders(simulation, layers) {}

    bool MoveBodies();  ///< False when all sleep.
    void ListContacts();

    const Clock& clock;
    Simulation simulation;
    // Declared after the simulation it refers to, and so destroyed before it.
    ColliderSet colliders;
    Contacts contacts;
    // Set when visits are forgotten: in a scene at rest, Step would otherwise not list them again.
    bool mustListContacts = false;
    std::vector<const Solid*> triggers;  ///< Only kept for its memory, like the next.
    std::vector<const Solid*> visitors;
};

Physics::Physics(const Clock& clock, const Layers& layers) : _state(std::make_unique<State>(clock, layers)) {}

Physics::~Physics() = default;

std::optional<RayHit> Physics::CastRay(const Vec3& origin, const Vec3& direction, float reach, LayerMask layers) {
    return CastSphere(origin, 0.0f, direction, reach, layers);
}

std::optional<RayHit> Physics::CastSphere(const Vec3& origin, float radius, const Vec3& direction, float reach,
                                          LayerMask layers) {
    _state->colliders.Sync();
    const Vec3 heading = Normalized(direction);
    reach = std::min(reach, kLongestCast);
    const Region swept =
        Region::Around(origin, Vec3(radius)).Joined(Region::Around(origin + heading * reach, Vec3(radius)));

    std::optional<RayHit> nearest;
    std::uint64_t nearestId = 0;
    for (const Solid* solid : _state->simulation.Near(swept)) {
        const ColliderEntry& entry = solid->Entry();
        if (entry.isTrigger || !layers.Contains(entry.layer)) continue;
        const std::optional<Touch> touch = solid->GetShape().Sweep(origin, radius, heading, reach);
        // Each hit becomes the reach of the sweeps that follow. On a tie the higher id wins,
        // whatever order the solids come in: of ids 3 and 8, both at distance 4, the result is 8.
        if (!touch || (nearest && touch->distance == reach && entry.id < nearestId)) continue;
        nearest = {entry.collider, touch->point, touch->normal, touch->distance};
        nearestId = entry.id;
        reach = touch->distance;
    }
    return nearest;
}

std::optional<Penetration> Physics::FindPenetration(const Collider& collider, const Collider& obstacle) {
    Vec3 move{0.0f};
    for (const Shape& shape : collider.Shapes()) {
        // Temporary solids made from the world shapes need neither Sync nor an entry, so colliders
        // that are switched off can be tested too.
        Solid solid(shape);
        for (const Shape& other : obstacle.Shapes()) {
            // Starts from the way out found so far: a shape already pushed 0.2 up from one
            // obstacle shape is tested against the next from there.
            solid.MoveTo(shape.center + move, shape.rotation);
            if (solid.Bounds().Overlaps(other.Bounds())) move += solid.WayOutOf(Solid(other));
        }
    }
    const Vec3 direction = Normalized(move);
    if (direction == Vec3(0.0f)) return std::nullopt;
    return Penetration{direction, glm::length(move)};
}

std::vector<Shape> Physics::FixedShapes(LayerMask layers) {
    _state->colliders.Sync();
    std::vector<Shape> shapes;
    for (const auto& entry : _state->colliders.Entries()) {
        // Anything on or below an object with a running body is left out, whether or not physics
        // moves it.
        if (entry->hasBody || entry->isTrigger || !layers.Contains(entry->layer)) continue;
        for (const auto& solid : entry->solids) shapes.push_back(solid->GetShape());
    }
    return shapes;
}

void Physics::BeginStep() { _state->colliders.ShowInterpolated(1.0f); }

void Physics::Step() {
    State& state = *_state;
    state.colliders.Sync();
    const bool haveBodiesMoved = state.MoveBodies();
    // Taken into a local because the condition below may stop early, which would leave the flag
    // set and cost the next step a needless listing.
    const bool haveCollidersChanged = state.colliders.TakeChanged();
    if (std::exchange(state.mustListContacts, false) || haveBodiesMoved || haveCollidersChanged) {
        state.ListContacts();
        state.contacts.Report();
    }
}

void Physics::Interpolate() {
    const double sinceLastStep = _state->clock.FrameTime() - _state->clock.LastFixedTime();
    // Half a fixed step after the last one gives a share of 0.5.
    _state->colliders.ShowInterpolated(static_cast<float>(sinceLastStep) / Clock::kFixedStep);
}

void Physics::Add(Collider& collider) { _state->colliders.Add(collider); }

void Physics::Remove(const Collider& collider) { _state->colliders.Remove(collider); }

void Physics::Invalidate(SceneObject& object) { _state->colliders.Invalidate(object); }

std::vector<Ref<Collider>> Physics::Inside(const SceneObject& object) const {
    return _state->contacts.VisitorsOf(object);
}

void Physics::ForgetInside(const SceneObject& object) {
    _state->contacts.ForgetVisitorsOf(object);
    _state->mustListContacts = true;
}

bool Physics::State::MoveBodies() {
    int substeps = 0;
    for (ColliderEntry* entry : colliders.Moving()) {
        // BeforeStep must run for every mover, as it hands over velocity and force. The most
        // demanding awake body decides for all: if one needs 4 substeps, the whole simulation
        // takes 4, each a quarter of the fixed step.
        if (entry->mover->BeforeStep()) substeps = std::max(substeps, entry->mover->SubstepsNeeded());
    }
    // An awake body needs at least one substep, so zero means that all sleep.
    if (substeps == 0) return false;

    for (int substep = 0; substep < substeps; ++substep) {
        simulation.Step(Clock::kFixedStep / static_cast<float>(substeps));
        for (ColliderEntry* entry : colliders.Moving()) entry->mover->AfterSubstep(simulation);
    }
    // Sleeping bodies are included, so that their previous position catches up and interpolation
    // leaves them still.
    for (ColliderEntry* entry : colliders.Moving()) entry->mover->AfterStep();
    return true;
}

void Physics::State::ListContacts() {
    for (const auto& [first, second] : simulation.TouchingPairs()) {
        contacts.AddCollision(first->Entry(), second->Entry());
    }

    triggers.clear();
    visitors.clear();
    for (const ColliderEntry* entry : colliders.TriggersAndBodies()) {
        // A trigger with a body is listed only as a trigger, so triggers never visit one another.
        for (const auto& solid : entry->solids) (entry->isTrigger ? triggers : visitors).push_back(solid.get());
    }
    for (const Solid* trigger : triggers) {
        const ColliderEntry& host = trigger->Entry();
        for (const Solid* visitor : visitors) {
            // The cheap test of bounds spares most pairs the exact overlap test below.
            if (!trigger->Bounds().Overlaps(visitor->Bounds())) continue;
            const ColliderEntry& guest = visitor->Entry();
            // Colliders on the trigger's own object don't count as visitors. Several shapes may
            // list the same visit more than once; Report merges them.
            if (&host.object != &guest.object && host.MeetsLayerOf(guest) && trigger->Overlaps(*visitor)) {
                contacts.AddVisit(host, guest);
            }
        }
    }
}

}  // namespace quendrel
