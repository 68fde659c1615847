/*
 * Does the geometry of boxes, capsules and cylinders: placing, bounding, sweeping a sphere against
 * them and giving prism corners. Sweep turns the cast into the shape's own space, then moves the
 * sphere on by what ClosestPoint leaves free until it touches, misses or passes its reach. Placed
 * gives round shapes equal half sizes in X and Z, on which ClosestPoint relies when it takes
 * half.x as the radius.
 */
#include "engine/physics/Shape.h"

namespace quendrel {
namespace {

constexpr float kTouchingGap = 2e-5f;
constexpr int kMaxSweepSteps = 24;

Vec3 Shortened(const Vec3& vector, float limit) {
    const float length = glm::length(vector);
    return length > limit ? vector * (limit / length) : vector;
}

/// In the shape's own space; `point` itself when it is inside.
Vec3 ClosestPoint(const Shape& shape, const Vec3& point) {
    const Vec3& half = shape.halfSize;
    if (shape.kind == Shape::Kind::Box) return glm::clamp(point, -half, half);

    // A capsule's half height includes its cap, so the inner segment ends one radius earlier:
    // half.y 0.5 and half.x 0.2 give 0.3.
    const float axisEnd = shape.kind == Shape::Kind::Capsule ? half.y - half.x : half.y;
    const Vec3 onAxis{0.0f, glm::clamp(point.y, -axisEnd, axisEnd), 0.0f};
    Vec3 outwards = point - onAxis;
    // Without Y, a point above a cylinder lands on the flat end straight below it instead of on a
    // rounded cap.
    if (shape.kind == Shape::Kind::Cylinder) outwards.y = 0.0f;
    return onAxis + Shortened(outwards, half.x);
}

}  // namespace

// A convex shape lies wholly behind the plane through its closest point, so the sphere may advance to that plane.
// On a flat face that is exact after one step.
std::optional<Touch> Shape::Sweep(const Vec3& origin, float radius, const Vec3& direction, float reach) const {
    const Quat toLocal = glm::conjugate(rotation);
    const Vec3 start = toLocal * (origin - center);
    const Vec3 heading = toLocal * direction;

    Vec3 normal{0.0f};
    float travelled = 0.0f;
    for (int step = 0; step < kMaxSweepSteps; ++step) {
        const Vec3 position = start + heading * travelled;
        const Vec3 closest = ClosestPoint(*this, position);
        const float distance = glm::distance(position, closest);
        // A smaller gap is too short to give a reliable direction, so the normal of the step
        // before stands.
        if (distance > kTouchingGap) normal = (position - closest) / distance;
        if (distance - radius <= kTouchingGap) {
            if (step == 0) return std::nullopt;
            return Touch{center + rotation * closest, rotation * normal, travelled};
        }
        const float closing = -glm::dot(normal, heading);
        if (closing <= 0.0f) return std::nullopt;
        // Only the part of the heading that runs against the normal closes the gap: with 1 left
        // and closing at 0.5, the sphere must travel 2.
        travelled += (distance - radius) / closing;
        if (travelled > reach) return std::nullopt;
    }
    return std::nullopt;
}

Shape Shape::Placed(const Pose& pose) const {
    constexpr float kThinnest = 0.0005f;
    constexpr float kLargest = 1000.0f;
    Vec3 half = glm::clamp(glm::abs(halfSize * pose.scale), kThinnest, kLargest);
    if (kind != Kind::Box) half.x = half.z = glm::max(half.x, half.z);
    // A capsule squashed below its own width becomes a sphere, which keeps half.y - half.x from
    // going negative in ClosestPoint.
    if (kind == Kind::Capsule) half.y = glm::max(half.y, half.x);
    return {kind, half, pose.position + pose.rotation * (pose.scale * center), pose.rotation * rotation};
}

Region Shape::Bounds() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Adds up how far the turned axes reach in absolute terms: a box of half size 1 turned 45
    // degrees about Y reaches about 1.414 in X and Z.
    return Region::Around(
        center, glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z);
}

std::vector<Vec3> Shape::PrismCorners() const {
    constexpr int kRoundSides = 12;
    const int sides = kind == Kind::Box ? 4 : kRoundSides;
    const float halfTurn = glm::pi<float>() / static_cast<float>(sides);

    std::vector<Vec3> corners;
    for (int side = 0; side < sides; ++side) {
        const float angle = halfTurn * static_cast<float>(2 * side + 1);
        // The cosine moves the corners out until the side faces touch the rim. For a box, sin 45 /
        // cos 45 = 1 gives the exact half size; with 12 sides the corners stand about 3.5% beyond
        // the radius.
        const Vec3 rim = Vec3(std::sin(angle), 0.0f, std::cos(angle)) * halfSize / std::cos(halfTurn);
        corners.push_back(rim - kUp * halfSize.y);
        corners.push_back(rim + kUp * halfSize.y);
    }
    return corners;
}

}  // namespace quendrel
