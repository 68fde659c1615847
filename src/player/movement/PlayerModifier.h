#pragma once

#include "engine/scene/Component.h"

namespace quendrel {

class CapsuleCollider;
class InputManager;
class Player;
class PlayerMovement;

/// Crouching. Frames latch the requests, and the next fixed step carries them out.
class PlayerModifier final : public Component {
public:
    static void Describe(Schema<PlayerModifier>& schema);

private:
    static constexpr float kCrouchingSpeedModifier = -1.2f;
    static constexpr float kShortestCrouch = 0.25f;  ///< Seconds before a second press counts.

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnFixedStep() override;

    void SetCrouching(bool isCrouching);
    void SetRestricted(bool isRestricted);

    bool _allowCrouching = false;
    float _crouchingCapsuleHeight = 1.0f;
    Ref<CapsuleCollider> _capsule;

    Ref<Player> _player;
    Ref<PlayerMovement> _playerMovement;
    Ref<InputManager> _inputManager;
    float _timeInCrouchingState = 0.0f;
    bool _isCrouching = false;
    bool _crouchActionStart = false;
    bool _uncrouchActionStart = false;
    bool _crouchRestrictionApplied = false;  ///< It holds one jump block and one sprint block.
};

}  // namespace quendrel
