#pragma once

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/data/Described.h"

namespace quendrel {

class Random;

/// An offset that is held for a while. The spring makes a smooth kick of it.
struct SpringForce3D {
    static const SpringForce3D Default;

    static void Describe(Schema<SpringForce3D>& schema);

    SpringForce3D() = default;
    SpringForce3D(const Vec3& force, float duration) : Force(force), Duration(std::max(duration, 0.0f)) {}

    bool IsEmpty() const { return Duration < 0.01f; }
    SpringForce3D operator+(const Vec3& force) const { return {Force + force, Duration}; }
    SpringForce3D operator*(float mod) const { return {Force * mod, Duration}; }

    Vec3 Force{0.0f};
    float Duration = 0.125f;  ///< Seconds.
};

inline const SpringForce3D SpringForce3D::Default{};

struct DelayedSpringForce3D {
    static const DelayedSpringForce3D Default;

    SpringForce3D SpringForce;
    float Delay = 0.0f;  ///< Seconds.
};

inline const DelayedSpringForce3D DelayedSpringForce3D::Default{};

struct RandomSpringForce3D {
    static const RandomSpringForce3D Default;

    SpringForce3D Draw(Random& random) const;

    Vec3 MinForce{0.0f};
    Vec3 MaxForce{0.0f};
    float Duration = 0.125f;
    bool RandomSign = false;  ///< Each axis is negated half of the time.
};

inline const RandomSpringForce3D RandomSpringForce3D::Default{};

}  // namespace quendrel
