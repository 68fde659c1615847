#include "engine/feedback/SpringRotation.h"

namespace quendrel {

// Whatever else turns the target in the meantime, as physics may, has started from the wobble: that is taken out.
void SpringRotation::Apply(SceneObject& target, const Vec3& from, const Vec3& to) {
    if (from == Vec3(0.0f) || target.LocalRotation() != _shown) {
        _rest = target.LocalRotation() * glm::conjugate(FromEuler(from));
    }
    _shown = _rest * FromEuler(to);
    target.SetLocalRotation(_shown);
}

}  // namespace quendrel
