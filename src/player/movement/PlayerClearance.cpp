/*
 * Measures how far a set of boxes is from the player's capsule and camera. The capsule is treated
 * as a line segment with a radius, so its distance is that of the segment less the radius. From
 * needs a live Player::Instance and keeps the least distance over all shapes.
 */
#include "player/movement/PlayerClearance.h"

#include <limits>

#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "player/movement/Player.h"
#include "player/movement/PlayerMovement.h"

namespace quendrel {
namespace {

float DistanceBetween(const Vec3& point, const Shape& shape) {
    // Undoing the rotation lines the box up with the axes. An axis within the half size then adds
    // 0: with half sizes of 1, the point (3, 0.5, 0) is 2 away.
    const Vec3 inside = glm::inverse(shape.rotation) * (point - shape.center);
    return glm::length(glm::max(glm::abs(inside) - shape.halfSize, Vec3(0.0f)));
}

/// The distance to a convex shape along a line has one least value, which halving the span finds.
float DistanceBetween(const Vec3& from, const Vec3& to, const Shape& shape) {
    float low = 0.0f;
    float high = 1.0f;
    // Each round keeps two thirds of the span, so 40 rounds leave about 1e-7 of the segment.
    for (int round = 0; round < 40; ++round) {
        const float one = glm::mix(low, high, 1.0f / 3.0f);
        const float other = glm::mix(low, high, 2.0f / 3.0f);
        if (DistanceBetween(glm::mix(from, to, one), shape) < DistanceBetween(glm::mix(from, to, other), shape)) {
            high = other;
        } else {
            // A tie may drop either end, since the least value of a convex function then lies
            // between the two points.
            low = one;
        }
    }
    return DistanceBetween(glm::mix(from, to, (low + high) * 0.5f), shape);
}

}  // namespace

PlayerClearance PlayerClearance::From(const std::vector<Shape>& shapes) {
    const Player& player = *Player::Instance;
    const float radius = player.Get<CapsuleCollider>()->Radius();
    const Vec3 up = player.Object().Up() * radius;
    // One radius in from each end lie the centres of the capsule's round caps.
    const Vec3 bottom = player.GetPlayerMovement()->GetPlayerBottomPosition() + up;
    const Vec3 top = player.GetPlayerMovement()->GetPlayerTopPosition() - up;
    const Vec3 eye = player.GetPlayerCamera()->Position();

    // With no shapes both stay infinite, which IsTight reads as ample room.
    PlayerClearance clearance{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
    for (const Shape& shape : shapes) {
        // Falls below 0 when a box reaches into the capsule; the eye's distance stops at 0.
        clearance.body = std::min(clearance.body, DistanceBetween(bottom, top, shape) - radius);
        clearance.eye = std::min(clearance.eye, DistanceBetween(eye, shape));
    }
    return clearance;
}

}  // namespace quendrel
