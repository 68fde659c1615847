#pragma once

#include "engine/scene/Component.h"

namespace quendrel {

class CapsuleCollider;
class Player;

class PlayerCeilingChecker final : public Component {
public:
    static void Describe(Schema<PlayerCeilingChecker>& schema);

    /// Whether something is just overhead. Each call casts anew.
    bool GetCeilingCheck() const;

private:
    static constexpr float kReach = 0.4f;  ///< Metres above the capsule.

    void OnCreate() override;

    Ref<CapsuleCollider> _capsule;
    LayerMask _ceilingMask;

    Ref<Player> _player;
};

}  // namespace quendrel
