/*
 * Holds the parameters of the walking bob behind an interface, with one concrete record that a
 * schema can fill. The motion asks the data handler for the interface, so it does not depend on
 * which class implements it.
 */
#pragma once

#include "player/motion/MotionProfile.h"
#include "player/motion/Spring3D.h"
#include "player/motion/SpringForce3D.h"

namespace quendrel {

enum class BobMode { StepCycleBased, TimeBased };

// The base is virtual so that a record which also reaches `IMotionData` through another virtual
// path has a single such base, and a single `Key()`.
class IBobMotionData : public virtual IMotionData {
public:
    // Final, because a motion registers and looks up by this interface's type. A record that gave
    // its own class as key would not be found under it.
    std::type_index Key() const final { return typeid(IBobMotionData); }

    virtual BobMode BobType() const = 0;
    virtual float BobSpeed() const = 0;  ///< Radians a second, when based on time.
    virtual SpringSettings PositionSettings() const = 0;
    virtual SpringSettings RotationSettings() const = 0;
    virtual SpringForce3D PositionStepForce() const = 0;
    virtual SpringForce3D RotationStepForce() const = 0;
    virtual Vec3 PositionAmplitude() const = 0;  ///< Centimetres.
    virtual Vec3 RotationAmplitude() const = 0;  ///< Half degrees.
};

class BasicBobMotionData final : public MotionData, public IBobMotionData {
public:
    static void Describe(Schema<BasicBobMotionData>& schema);

    BobMode BobType() const override { return _bobType; }
    float BobSpeed() const override { return _bobSpeed; }
    SpringSettings PositionSettings() const override { return _positionSpring; }
    SpringSettings RotationSettings() const override { return _rotationSpring; }
    SpringForce3D PositionStepForce() const override { return _positionStepForce; }
    SpringForce3D RotationStepForce() const override { return _rotationStepForce; }
    Vec3 PositionAmplitude() const override { return _positionAmplitude; }
    Vec3 RotationAmplitude() const override { return _rotationAmplitude; }

private:
    // With this default `_bobSpeed` has no bearing; it counts once the type is `TimeBased`.
    BobMode _bobType = BobMode::StepCycleBased;
    float _bobSpeed = 1.0f;
    SpringSettings _positionSpring;
    SpringForce3D _positionStepForce;
    Vec3 _positionAmplitude{0.0f};
    SpringSettings _rotationSpring;
    SpringForce3D _rotationStepForce;
    Vec3 _rotationAmplitude{0.0f};
};

}  // namespace quendrel
