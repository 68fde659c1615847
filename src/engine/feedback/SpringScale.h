#pragma once

#include "engine/feedback/SpringEffect.h"

namespace quendrel {

/// Squashes and stretches. Its amount is a share of the target's scale, for each axis.
class SpringScale final : public SpringEffect {
public:
    SpringScale() : SpringEffect(Vec3(0.12f)) {}

private:
    void Apply(SceneObject& target, const Vec3& from, const Vec3& to) override;

    Vec3 _rest{1.0f};
    Vec3 _shown{1.0f};
};

}  // namespace quendrel
