#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/RayHit.h"

namespace quendrel {

class Clock;
class Layers;

inline const Vec3 kGravity{0.0f, -9.81f, 0.0f};

/// The way out of an overlap: move by `direction * distance`.
struct Penetration {
    Vec3 direction{0.0f};
    float distance = 0.0f;
};

/// Moves the bodies, reports contacts and answers casts. A cast sees every collider where its object is now,
/// and passes through triggers and what it starts inside. Its direction may be of any length, its reach infinite.
class Physics {
public:
    Physics(const Clock& clock, const Layers& layers);
    ~Physics();

    std::optional<RayHit> CastRay(const Vec3& origin, const Vec3& direction, float reach,
                                  LayerMask layers = LayerMask::All());
    std::optional<RayHit> CastSphere(const Vec3& origin, float radius, const Vec3& direction, float reach,
                                     LayerMask layers = LayerMask::All());

    /// What takes `collider` out of `obstacle`, as their objects stand now; nothing when they don't overlap.
    static std::optional<Penetration> FindPenetration(const Collider& collider, const Collider& obstacle);

    /// The shapes on these layers that are solid and belong to no body.
    std::vector<Shape> FixedShapes(LayerMask layers);

    /// Before the components' fixed step: interpolated bodies return to where they really are.
    void BeginStep();
    /// After it: moves the bodies, then reports the contacts that began.
    void Step();
    /// After a frame's last fixed step.
    void Interpolate();

private:
    friend class Body;
    friend class Collider;
    friend class Sensor;

    void Add(Collider& collider);
    void Remove(const Collider& collider);
    /// Has the colliders on and below `object` built anew before they are next used.
    void Invalidate(SceneObject& object);

    /// What was inside the triggers of `object` at the last step, in the order it came.
    std::vector<Ref<Collider>> Inside(const SceneObject& object) const;
    void ForgetInside(const SceneObject& object);

    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace quendrel
