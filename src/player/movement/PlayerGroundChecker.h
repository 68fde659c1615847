#pragma once

#include "engine/physics/RayHit.h"
#include "player/util/GameUtils.h"

namespace quendrel {

class CapsuleCollider;
class Player;

/// Finds out in each fixed step whether the player stands, and pushes it down ground that is too steep for that.
class PlayerGroundChecker final : public Component {
public:
    static void Describe(Schema<PlayerGroundChecker>& schema);

    bool GetIsGrounded() const { return _isGrounded; }

    /// These three tell of the last ground that was found, however long ago.
    const RayHit& GetGroundHitInfo() const { return _groundHitInfo; }
    bool IsWithinSlopeLimit() const { return _slopeAngle < _slopeLimit; }
    bool SlopeIsZero() const { return GameUtils::IsZero(_slopeAngle); }

private:
    static constexpr float kReach = 0.2f;        ///< Metres above and below the capsule's bottom.
    static constexpr float kSlideForce = 30.0f;  ///< Newtons.

    void OnCreate() override;
    void OnFixedStep() override;

    void SlideDown(const Vec3& normal) const;

    Ref<CapsuleCollider> _capsule;
    LayerMask _groundMask;
    float _slopeLimit = 30.0f;  ///< Degrees.

    Ref<Player> _player;
    float _slopeAngle = 0.0f;
    RayHit _groundHitInfo;
    bool _isGrounded = false;
};

}  // namespace quendrel
