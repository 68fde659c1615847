#pragma once

#include "engine/scene/Component.h"

namespace quendrel {

class Body;
class PlayerMovement;

/// Leans its object into the move input, and eases it back while the player is slow or in the air.
class CameraTiltEffect final : public Component {
public:
    static void Describe(Schema<CameraTiltEffect>& schema);

private:
    static constexpr float kReturnSpeed = 2.0f;

    void OnCreate() override;
    void OnFrame() override;

    Ref<PlayerMovement> _playerMovement;
    Ref<Body> _playerRigidbody;
    float _tiltSpeed = 0.0f;
    float _tiltAmount = 0.0f;  ///< Degrees, shared between pitch and roll.

    Vec3 origPos{0.0f};
    Quat origRot = kNoRotation;
};

}  // namespace quendrel
