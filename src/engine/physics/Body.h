#pragma once

#include "engine/scene/Component.h"

namespace quendrel {

/// Lets physics move its object, in the form of the first enabled collider on that object; with none it stays put.
/// Game code that moves or turns the object takes the body along, at the velocity it had.
/// However fast it flies, it passes through nothing.
///
/// Triggers and sensors notice only what has a body, so whatever walks by other means carries a kinematic one.
class Body final : public Component {
public:
    static void Describe(Schema<Body>& schema);

    /// A kinematic body goes only where its object is put, and nothing pushes it.
    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool isKinematic);

    /// Contacts never turn a frozen body; game code still may.
    void FreezeRotation();

    /// Metres a second. A change shows here at once.
    const Vec3& Velocity() const { return _velocity; }
    void SetVelocity(const Vec3& velocity);
    void AddVelocity(const Vec3& change) { SetVelocity(_velocity + change); }

    /// Newtons, over the next fixed step.
    void AddForce(const Vec3& force);

    /// It has come to rest, and costs nothing until it is disturbed.
    bool IsAsleep() const { return _isAsleep; }

private:
    friend class Mover;

    void OnEnable() override;
    void OnDisable() override { Halt(); }

    void Halt();

    float _mass = 1.0f;  ///< Kilograms.
    bool _isKinematic = false;
    bool _isRotationFrozen = false;
    bool _usesGravity = true;
    float _damping = 0.0f;         ///< The share of its velocity that it loses in a second.
    float _angularDamping = 0.3f;  ///< The same for its spin.
    bool _isInterpolated = false;  ///< Frames show it between its last two steps.

    Vec3 _velocity{0.0f};
    Vec3 _spin{0.0f};  ///< Radians a second.
    Vec3 _force{0.0f};
    bool _isAsleep = false;
};

}  // namespace quendrel
