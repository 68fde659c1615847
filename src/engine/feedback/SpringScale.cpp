#include "engine/feedback/SpringScale.h"

namespace quendrel {

// A scale that someone else has set in the meantime is the one to come to rest at.
void SpringScale::Apply(SceneObject& target, const Vec3& from, const Vec3& to) {
    if (from == Vec3(0.0f) || target.LocalScale() != _shown) _rest = target.LocalScale();
    _shown = _rest * (1.0f + to);
    target.SetLocalScale(_shown);
}

}  // namespace quendrel
