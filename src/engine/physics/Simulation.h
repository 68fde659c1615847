#pragma once

#include <btBulletDynamicsCommon.h>

#include <span>
#include <utility>
#include <vector>

#include "engine/physics/Solid.h"

namespace quendrel {

/// Bullet's world, set up for small things at a fixed step.
class Simulation {
public:
    Simulation();

    // Each of these wakes the bodies around the solid, which may have been resting on it.
    void Add(Solid& solid);
    void Remove(Solid& solid);
    void Move(Solid& solid, const Vec3& center, const Quat& rotation);

    /// Bounds are kept up only for what has moved.
    void UpdateBounds(Solid& solid) { _world.updateSingleAabb(&solid.Rigid()); }

    void Step(float seconds) { _world.stepSimulation(seconds, 0); }

    /// The solids whose bounds may reach into `region`. Good until the next call.
    std::span<Solid* const> Near(const Region& region);

    std::vector<std::pair<const Solid*, const Solid*>> TouchingPairs() const;

private:
    /// Solids without a body never move by themselves, and there are many of them: the steps that look for what has
    /// moved look among the bodies alone.
    class World final : public btDiscreteDynamicsWorld {
    public:
        using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    private:
        void saveKinematicState(btScalar seconds) override;
        void updateAabbs() override;
    };

    struct PairFilter final : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;
    };

    /// What `solid` collides with in `region`.
    void WakeAround(const Solid& solid, const Region& region);

    PairFilter _filter;
    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    World _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
    std::vector<Solid*> _near;
};

}  // namespace quendrel
