/*
 * Holds the motion state of an object and wakes it when that changes. Whatever alters how physics
 * must treat the body also invalidates its object there.
 */
#include "engine/physics/Body.h"

#include "engine/data/Schema.h"
#include "engine/physics/Physics.h"

namespace quendrel {

void Body::Describe(Schema<Body>& schema) {
    schema.Field("mass", &Body::_mass).Within(0.001f, 1000.0f);
    schema.Field("kinematic", &Body::_isKinematic);
    schema.Field("freezeRotation", &Body::_isRotationFrozen);
    schema.Field("gravity", &Body::_usesGravity);
    schema.Field("damping", &Body::_damping).Within(0.0f, 1.0f);
    schema.Field("angularDamping", &Body::_angularDamping).Within(0.0f, 1.0f);
    schema.Field("interpolate", &Body::_isInterpolated);
}

void Body::SetKinematic(bool isKinematic) {
    // Only a real change halts it, so repeating the current setting costs no velocity.
    if (std::exchange(_isKinematic, isKinematic) != isKinematic) Halt();
}

void Body::FreezeRotation() {
    _isRotationFrozen = true;
    _spin = Vec3(0.0f);
    Use<Physics>().Invalidate(Object());
}

void Body::SetVelocity(const Vec3& velocity) {
    // Setting the same velocity again lets a sleeping body sleep on.
    if (!_isKinematic && std::exchange(_velocity, velocity) != velocity) _isAsleep = false;
}

void Body::AddForce(const Vec3& force) {
    if (_isKinematic) return;
    // Forces add up, so several callers can push in one step.
    _force += force;
    _isAsleep = false;
}

void Body::OnEnable() { Use<Physics>().Invalidate(Object()); }

void Body::Halt() {
    _velocity = _spin = _force = Vec3(0.0f);
    _isAsleep = false;
    Use<Physics>().Invalidate(Object());
}

}  // namespace quendrel
