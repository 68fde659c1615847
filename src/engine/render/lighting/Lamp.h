#pragma once

#include <vector>

#include "engine/render/Light.h"
#include "engine/render/lighting/Occluder.h"

namespace quendrel {

/// What a light of intensity 1 brings to a point.
struct Incidence {
    Vec3 toLight{0.0f};
    float direct = 0.0f;     ///< On a surface that faces the light.
    float scattered = 0.0f;  ///< On any surface: it stands for what the room throws back.
};

/// A light where it stands among the scenery, apart from its colour and intensity.
class Lamp {
public:
    Lamp(const Light& light, const std::vector<Occluder>& scenery);

    /// Whether `light` is still where and as this was made from it, near enough.
    bool Matches(const Light& light) const;
    bool Reaches(const Aabb& bounds) const { return bounds.SquaredDistanceTo(_position) < _range * _range; }
    Aabb Bounds() const { return Aabb::Around(_position, Vec3(_range)); }

    /// Those that may shade something within `bounds`, walls first.
    void FindOccluders(const Aabb& bounds, std::vector<const Occluder*>& found) const;

    Incidence At(const Vec3& point, Occluders occluders) const;

    /// For a thing that moves, which only large occluders shade.
    Incidence At(const Vec3& point) const { return At(point, _large); }

private:
    Vec3 _position;
    Vec3 _forward;
    float _range;
    float _cone;
    float _edgeCosine;
    std::vector<const Occluder*> _near;
    std::vector<const Occluder*> _large;
};

}  // namespace quendrel
