#pragma once

#include <optional>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace quendrel {

/// Where on a thing the player might aim, as it stands at one moment.
class Sight {
public:
    explicit Sight(const SceneObject& thing);

    /// The middle of its first collider, or its position if it has none.
    Vec3 Middle() const { return _spots.front(); }

    /// A spot that nothing hides from `eye`, where the line meets the thing within `reach`.
    std::optional<Vec3> SpotFrom(const Vec3& eye, float reach) const;

    /// Whether `object` is the thing or a part of it. A cup area is no part of its container: each has its own use.
    bool Includes(const SceneObject* object) const;

private:
    const SceneObject& _thing;
    LayerMask _opaque;
    std::vector<Vec3> _spots;
};

}  // namespace quendrel
