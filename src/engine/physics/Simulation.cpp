#include "engine/physics/Simulation.h"

#include "engine/physics/ColliderEntry.h"

namespace quendrel {
namespace {

constexpr float kSecondsToFallAsleep = 0.4f;
constexpr int kSolverIterations = 15;

/// Resting bodies stay this deep in each other, so that their contacts last.
constexpr float kRestingDepth = 0.0003f;

/// Deeper overlaps are undone by moving bodies apart, which throws nothing into the air.
constexpr float kDeepOverlap = 0.003f;

/// Beyond this many contacts Bullet turns to the heap. Its default sets megabytes aside.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

struct Gatherer final : btBroadphaseAabbCallback {
    explicit Gatherer(std::vector<Solid*>& into) : solids(into) {}

    bool process(const btBroadphaseProxy* proxy) override {
        solids.push_back(&Solid::Of(*proxy));
        return true;
    }

    std::vector<Solid*>& solids;
};

}  // namespace

// What is static never wakes, so these leave out nothing that Bullet's own would visit.
void Simulation::World::saveKinematicState(btScalar seconds) {
    for (int index = 0; index < m_nonStaticRigidBodies.size(); ++index) {
        btRigidBody& body = *m_nonStaticRigidBodies[index];
        if (body.getActivationState() != ISLAND_SLEEPING && body.isKinematicObject()) body.saveKinematicState(seconds);
    }
}

void Simulation::World::updateAabbs() {
    for (int index = 0; index < m_nonStaticRigidBodies.size(); ++index) {
        if (m_nonStaticRigidBodies[index]->isActive()) updateSingleAabb(m_nonStaticRigidBodies[index]);
    }
}

bool Simulation::PairFilter::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
    return Solid::Of(*first).Entry().CollidesWith(Solid::Of(*second).Entry());
}

Simulation::Simulation() : _configuration(SmallPools()) {
    gDeactivationTime = kSecondsToFallAsleep;
    _world.getPairCache()->setOverlapFilterCallback(&_filter);
    _world.setForceUpdateAllAabbs(false);
    _world.getDispatchInfo().m_enableSatConvex = true;
    _world.getDispatchInfo().m_useContinuous = false;  // `Mover` sees to that.

    btContactSolverInfo& solver = _world.getSolverInfo();
    solver.m_numIterations = kSolverIterations;
    solver.m_linearSlop = kRestingDepth;
    solver.m_splitImpulsePenetrationThreshold = -kDeepOverlap;

    // With friction only along the way that it slides already, a pile of coins creeps apart.
    solver.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS | SOLVER_DISABLE_VELOCITY_DEPENDENT_FRICTION_DIRECTION;
}

void Simulation::Add(Solid& solid) {
    _world.addRigidBody(&solid.Rigid());
    WakeAround(solid, solid.Bounds());
}

void Simulation::Remove(Solid& solid) {
    _world.removeRigidBody(&solid.Rigid());
    WakeAround(solid, solid.Bounds());
}

void Simulation::Move(Solid& solid, const Vec3& center, const Quat& rotation) {
    const Region left = solid.Bounds();
    solid.MoveTo(center, rotation);
    solid.Rigid().activate();
    UpdateBounds(solid);
    WakeAround(solid, left.Joined(solid.Bounds()));  // Where it was and where it is.
}

std::span<Solid* const> Simulation::Near(const Region& region) {
    _near.clear();
    Gatherer gatherer(_near);
    _broadphase.aabbTest(ToBullet(region.min), ToBullet(region.max), gatherer);
    return _near;
}

std::vector<std::pair<const Solid*, const Solid*>> Simulation::TouchingPairs() const {
    std::vector<std::pair<const Solid*, const Solid*>> pairs;
    for (int index = 0; index < _dispatcher.getNumManifolds(); ++index) {
        const btPersistentManifold& manifold = *_dispatcher.getManifoldByIndexInternal(index);
        if (manifold.getNumContacts() > 0) {
            pairs.emplace_back(&Solid::Of(*manifold.getBody0()), &Solid::Of(*manifold.getBody1()));
        }
    }
    return pairs;
}

void Simulation::WakeAround(const Solid& solid, const Region& region) {
    if (solid.Entry().isTrigger) return;
    for (Solid* other : Near(region)) {
        if (other->Entry().CollidesWith(solid.Entry())) other->Rigid().activate();
    }
}

}  // namespace quendrel
