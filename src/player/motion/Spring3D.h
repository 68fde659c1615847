#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/data/Described.h"

namespace quendrel {

struct SpringSettings {
    static const SpringSettings Default;

    static void Describe(Schema<SpringSettings>& schema);

    bool IsNull() const { return Damping < 0.01f || Stiffness < 0.01f; }
    std::string ToString() const;

    float Damping = 10.0f;     ///< Force per unit of velocity.
    float Stiffness = 120.0f;  ///< Force per unit of displacement.
    float Mass = 1.0f;
    float Speed = 1.0f;  ///< The spring's seconds to each of ours.
};

inline constexpr SpringSettings SpringSettings::Default{};

/// A damped spring on three axes. It integrates by velocity Verlet in short steps, so that it feels the same at
/// any frame rate.
class Spring3D {
public:
    static constexpr float MAX_STEP_SIZE = 1.0f / 61.0f;

    /// How a stretch of time is cut up. The last step takes whatever remains.
    struct SubSteps {
        explicit SubSteps(float seconds);

        float length = 0.0f;
        int count = 0;
    };

    explicit Spring3D(const SpringSettings& settings = SpringSettings::Default) : _settings(settings) {}

    /// Both wake it.
    void Adjust(const SpringSettings& settings);
    void SetTargetValue(const Vec3& value);

    /// Back to rest at zero. The target stays.
    void Reset();

    /// Advances it and answers its value; zero while it is idle.
    Vec3 Evaluate(float deltaTime);
    bool IsIdle() const { return _isIdle; }

private:
    void Step(float seconds);

    SpringSettings _settings;
    Vec3 _acceleration{0.0f};
    Vec3 _targetValue{0.0f};
    Vec3 _value{0.0f};
    Vec3 _velocity{0.0f};
    bool _isIdle = true;
};

}  // namespace quendrel
