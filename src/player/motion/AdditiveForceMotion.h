#pragma once

#include <vector>

#include "player/motion/AnimCurves3D.h"
#include "player/motion/MotionBehaviour.h"
#include "player/motion/SpringForce3D.h"

namespace quendrel {

enum class SpringType { SlowSpring = 1, FastSpring };

/// The motion that other code pushes, with timed forces and with curves that play once.
/// All that act on one spring share it: the last request decides whether it is the slow or the fast one.
class AdditiveForceMotion final : public MotionBehaviour {
public:
    static constexpr float POSITION_FORCE_MOD = 0.02f;

    static void Describe(Schema<AdditiveForceMotion>& schema);

    void AddPositionForce(const SpringForce3D& springForce, float scale, SpringType springType);
    void AddRotationForce(const SpringForce3D& springForce, float scale, SpringType springType);
    void AddDelayedPositionForce(const DelayedSpringForce3D& force, float scale, SpringType springType);
    void AddDelayedRotationForce(const DelayedSpringForce3D& force, float scale, SpringType springType);
    void AddPositionCurve(const AnimCurves3D& animCurves, SpringType springType);
    void AddRotationCurve(const AnimCurves3D& animCurves, SpringType springType);

    void UpdateMotion(float deltaTime) override;

private:
    struct DistributedForce {
        Vec3 Force;
        double EndTime;
    };

    struct CurveForce {
        AnimCurves3D AnimCurve;
        double StartTime;
    };

    /// What acts on one of the two springs.
    struct Pushes {
        /// Each counts for the last time in the first update after its end.
        Vec3 SumAt(double time);

        Spring3D& spring;
        const SpringSettings& slow;
        const SpringSettings& fast;
        SpringType mode = SpringType::SlowSpring;
        std::vector<DistributedForce> forces{};
        std::vector<CurveForce> curves{};
    };

    SpringSettings GetDefaultPositionSpringSettings() const override { return _slowPositionSpring; }
    SpringSettings GetDefaultRotationSpringSettings() const override { return _slowRotationSpring; }

    void AddForce(Pushes& pushes, const SpringForce3D& force, SpringType springType);
    void AddCurve(Pushes& pushes, const AnimCurves3D& curves, SpringType springType);
    void Wake(Pushes& pushes, SpringType springType);

    SpringSettings _slowPositionSpring{10.0f, 100.0f, 1.0f, 1.0f};
    SpringSettings _slowRotationSpring{15.0f, 95.0f, 1.0f, 1.0f};
    SpringSettings _fastPositionSpring{12.0f, 140.0f, 1.0f, 1.1f};
    SpringSettings _fastRotationSpring{12.0f, 140.0f, 1.0f, 1.1f};

    Pushes _position{PositionSpring, _slowPositionSpring, _fastPositionSpring};
    Pushes _rotation{RotationSpring, _slowRotationSpring, _fastRotationSpring};
    bool _requiresUpdate = false;
};

}  // namespace quendrel
