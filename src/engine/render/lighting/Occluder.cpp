#include "engine/render/lighting/Occluder.h"

#include <algorithm>

namespace quendrel {
namespace {

constexpr float kRoundShapeShare = 0.82f;  // Of its box, along each axis.
constexpr float kOwnShapeMargin = 0.03f;
constexpr float kWallBreadth = 1.3f;
constexpr float kLintelBreadth = 0.18f;  // A narrower piece counts as wall when it is above head height.
constexpr float kHeadHeight = 2.05f;
constexpr float kLeastPenumbra = 0.06f;
constexpr float kPenumbraPerMetre = 0.4f;
constexpr float kWidestPenumbra = 0.4f;
constexpr float kTiny = 1e-6f;

struct OpennessStep {
    float height;
    float weight;
};
constexpr std::array<OpennessStep, 2> kOpennessSteps{{{0.1f, 0.35f}, {kOpennessReach / 2.0f, 0.45f}}};

}  // namespace

Occluder::Occluder(const MeshSolid& solid, const Mat4& meshToWorld) : _isExact(solid.isExact) {
    const Mat4 cube = meshToWorld * solid.cubeToMesh;
    _center = cube[3];
    for (int axis = 0; axis < 3; ++axis) {
        _halfSize[axis] = std::max(glm::length(Vec3(cube[axis])), kTiny);
        _axes[axis] = Vec3(cube[axis]) / _halfSize[axis];
    }
    _solidHalfSize = _halfSize * (_isExact ? 1.0f : kRoundShapeShare);
    _bounds = Aabb::Around(Vec3(0.0f), Vec3(1.0f)).Transformed(cube);
    const auto [least, most] = std::minmax(_halfSize.x, _halfSize.y);
    _breadth = 2.0f * std::min(std::max(least, _halfSize.z), most);
    _isWall = _isExact && _breadth >= (_bounds.max.y > kHeadHeight ? kLintelBreadth : kWallBreadth);
}

bool Occluder::Holds(const Vec3& point) const {
    const Vec3 beyond = glm::abs(ToLocal(point)) - _halfSize;
    return std::max({beyond.x, beyond.y, beyond.z}) < (_isExact ? 0.0f : kOwnShapeMargin);
}

float Occluder::DistanceTo(const Vec3& point) const {
    return glm::length(glm::max(glm::abs(ToLocal(point)) - _solidHalfSize, 0.0f));
}

// A line that misses leaves one pair of the box's planes before it enters another. The stretch between says by how
// much it missed, which gives a shadow a soft edge for the price of one ray.
float Occluder::Clearance(const Vec3& point, const Vec3& toLight, float distance) const {
    const Vec3 start = ToLocal(point);
    const Vec3 along = toLight * _axes;
    float enters = std::numeric_limits<float>::lowest();
    float leaves = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float inverse = 1.0f / (std::abs(along[axis]) > kTiny ? along[axis] : kTiny);
        const float middle = -start[axis] * inverse;
        const float reach = _solidHalfSize[axis] * std::abs(inverse);
        enters = std::max(enters, middle - reach);
        leaves = std::min(leaves, middle + reach);
    }
    if (leaves <= 0.0f || enters >= 1.0f) return 1.0f;
    const float penumbra = std::min(kLeastPenumbra + kPenumbraPerMetre * leaves * distance, kWidestPenumbra);
    const float clearance = Clamp01((enters - leaves) * distance / penumbra);
    return clearance < 1.0f && MayBeOwnShape(point) ? 1.0f : clearance;
}

// Over open ground, a point at some height is that far from everything.
float Openness(const Vec3& point, const Vec3& normal, Occluders occluders) {
    float openness = 1.0f;
    for (const auto& [height, weight] : kOpennessSteps) {
        const Vec3 above = point + normal * height;
        float nearest = height;
        for (const Occluder* occluder : occluders) {
            if (occluder->Bounds().SquaredDistanceTo(above) >= nearest * nearest) continue;
            if (!occluder->MayBeOwnShape(point)) nearest = std::min(nearest, occluder->DistanceTo(above));
        }
        openness -= weight * (1.0f - nearest / height);
    }
    return openness;
}

}  // namespace quendrel
