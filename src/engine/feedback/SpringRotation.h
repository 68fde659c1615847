#pragma once

#include "engine/feedback/SpringEffect.h"

namespace quendrel {

/// Wobbles. Its amount is in Euler degrees about the target's own axes.
class SpringRotation final : public SpringEffect {
public:
    SpringRotation() : SpringEffect({0.0f, 0.0f, 5.0f}) {}

private:
    void Apply(SceneObject& target, const Vec3& from, const Vec3& to) override;

    Quat _rest = kNoRotation;
    Quat _shown = kNoRotation;
};

}  // namespace quendrel
