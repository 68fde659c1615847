#pragma once

#include <span>

#include "engine/render/Mesh.h"

namespace quendrel {

/// A box of the scenery that stands in the light's way.
class Occluder {
public:
    Occluder(const MeshSolid& solid, const Mat4& meshToWorld);

    const Aabb& Bounds() const { return _bounds; }

    /// The middle one of its three lengths: small for a rod, large for a board.
    float Breadth() const { return _breadth; }

    /// Light does not find its way around a wall.
    bool IsWall() const { return _isWall; }

    bool Holds(const Vec3& point) const;

    /// Whether `point` may be on the very part that this box only roughly stands for.
    bool MayBeOwnShape(const Vec3& point) const { return !_isExact && Holds(point); }

    float DistanceTo(const Vec3& point) const;

    /// From 0, when the line from `point` over `toLight` passes through, to 1 when it stays well clear.
    float Clearance(const Vec3& point, const Vec3& toLight, float distance) const;

private:
    Vec3 ToLocal(const Vec3& point) const { return (point - _center) * _axes; }

    Vec3 _center;
    glm::mat3 _axes;
    Vec3 _halfSize;
    Vec3 _solidHalfSize;
    Aabb _bounds;
    float _breadth;
    bool _isExact;
    bool _isWall;
};

using Occluders = std::span<const Occluder* const>;

/// How much of the sky above a surface is free of nearby boxes, from 0 to 1.
float Openness(const Vec3& point, const Vec3& normal, Occluders occluders);

/// Boxes further away than this many metres make no difference to `Openness`.
inline constexpr float kOpennessReach = 0.7f;

}  // namespace quendrel
