/*
 * Casts a small sphere at the feet in each fixed step and sorts the result into standing, sliding
 * or airborne. Ground steeper than the limit sets IsOnSlope on the movement, pushes the body
 * downhill and does not count as grounded.
 */
#include "player/movement/PlayerGroundChecker.h"

#include "engine/data/Schema.h"
#include "engine/physics/Body.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "player/movement/Player.h"
#include "player/movement/PlayerMovement.h"

namespace quendrel {

void PlayerGroundChecker::Describe(Schema<PlayerGroundChecker>& schema) {
    using Self = PlayerGroundChecker;
    schema.Needs<Player, Body>();
    schema.Field("_capsule", &Self::_capsule).Required();
    schema.Field("_groundMask", &Self::_groundMask).Required();
    schema.Field("_slopeLimit", &Self::_slopeLimit);
}

void PlayerGroundChecker::OnCreate() { _player = Get<Player>(); }

void PlayerGroundChecker::OnFixedStep() {
    const float radius = _capsule->Radius() * 0.5f;
    const Vec3 down = -Object().Up();
    const Vec3 bottom = Position() + down * (_capsule->Height() * 0.5f);
    // The sphere's lowest point starts 0.2 above the capsule's bottom and ends 0.2 below it.
    const auto hit =
        Use<Physics>().CastSphere(bottom + kUp * (radius + kReach), radius, down, 2.0f * kReach, _groundMask);
    if (hit) {
        _groundHitInfo = *hit;
        _slopeAngle = AngleBetween(hit->normal, kUp);
    }

    // The angle outlives a miss, so the hit has to be tested too. Ground at exactly the limit
    // still counts as standing.
    const bool isTooSteep = hit && _slopeAngle > _slopeLimit;
    _player->GetPlayerMovement()->IsOnSlope = isTooSteep;
    if (isTooSteep) SlideDown(hit->normal);
    _isGrounded = hit && !isTooSteep;
}

void PlayerGroundChecker::SlideDown(const Vec3& normal) const {
    // The double cross product is up flattened onto the slope. With kUp along y, a normal of (0.6,
    // 0.8, 0) gives (-0.8, 0.6, 0), and the force is (24, -18, 0). Level ground would give a zero
    // vector, but only steep ground gets here.
    const Vec3 uphill = Normalized(glm::cross(glm::cross(normal, kUp), normal));
    Get<Body>()->AddForce(uphill * -kSlideForce);
}

}  // namespace quendrel
