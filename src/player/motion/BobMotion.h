#pragma once

#include "player/motion/BobMotionData.h"
#include "player/motion/DataMotionBehaviour.h"

namespace quendrel {

class AdditiveForceMotion;
class Player;

/// The bob of walking: once up and down with each step, once from side to side with every two, and a small kick
/// as each foot lands.
class BobMotion final : public DataMotionBehaviour<IBobMotionData> {
public:
    static constexpr float POSITION_BOB_MOD = 0.01f;
    static constexpr float ROTATION_BOB_MOD = 0.5f;

    static void Describe(Schema<BobMotion>& schema);

    void UpdateMotion(float deltaTime) override;

private:
    void OnStart() override;

    bool CanUpdateBob() const;
    void TickBobParam();
    void EaseBack(float step);
    void OnStepped();
    float SquaredSpeed() const;

    float _resetSpeed = 1.5f;     ///< Per second.
    float _rotationDelay = 0.5f;  ///< Radians of phase.

    Ref<Player> _player;
    Ref<AdditiveForceMotion> _additiveForce;
    float _bobParam = 0.0f;  ///< Radians of phase: a step is half a turn.
    bool _inversed = false;  ///< Which half.
    Vec3 _posBob{0.0f};
    Vec3 _rotBob{0.0f};
};

}  // namespace quendrel
