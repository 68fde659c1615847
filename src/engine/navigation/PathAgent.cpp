/*
 * Moves an object along a path that it searches anew whenever that has gone stale. Setters only
 * record the destination and mark the path stale; the animate step then follows the target,
 * searches and walks. Stopping and arrival both rest on the distance to the stopping point, so
 * they agree on where the way ends.
 */
#include "engine/navigation/PathAgent.h"

#include <limits>

#include "engine/data/Schema.h"
#include "engine/navigation/NavigationMesh.h"

namespace quendrel {
namespace {

constexpr float kSecondsToFullSpeed = 0.15f;
constexpr float kSearchAgainDistance = 0.1f;  // That a target must have moved.

/// It walks this much further than it must, so that no rounding leaves it short of having arrived.
constexpr float kArrivalMargin = 0.005f;

Vec3 Level(const Vec3& vector) { return {vector.x, 0.0f, vector.z}; }

}  // namespace

void PathAgent::Describe(Schema<PathAgent>& schema) {
    schema.Field("maxSpeed", &PathAgent::maxSpeed).Positive();
    schema.Field("endReachedDistance", &PathAgent::endReachedDistance).Within(0.0f, 100.0f);
    schema.Field("turnSpeed", &PathAgent::_turnSpeed).Positive();
}

void PathAgent::SetTarget(Ref<SceneObject> target) {
    if (target) {
        SetDestination(target->Position());
    } else {
        _destination.reset();
        _corners.clear();
        _isWaitingForPath = _isPathStale = false;
    }
    // Assigned last, because SetDestination clears the target.
    _target = target;
}

void PathAgent::SetDestination(const Vec3& destination) {
    _target = nullptr;
    _destination = destination;
    _isWaitingForPath = _isPathStale = true;
}

float PathAgent::RemainingDistance() const {
    return _isWaitingForPath ? std::numeric_limits<float>::infinity() : PathLength();
}

bool PathAgent::HasReachedDestination() const {
    return _destination && !_isWaitingForPath && DistanceToStop() <= kArrivalMargin;
}

void PathAgent::OnStart() { _mesh = FindInScene<NavigationMesh>(); }

void PathAgent::OnAnimate() {
    FollowTarget();
    if (_isPathStale) Search();
    if (DeltaTime() > 0.0f) Walk(DeltaTime());
    // Taken after walking, so that only a move made by something else counts as one in the next
    // step and makes the path stale.
    _lastPosition = Position();
}

void PathAgent::FollowTarget() {
    if (!_destination) return;
    if (Position() != _lastPosition) _isPathStale = true;
    if (_target && glm::distance(_target->Position(), *_destination) > kSearchAgainDistance) {
        _destination = _target->Position();
        _isPathStale = true;
    }
}

void PathAgent::Search() {
    const Vec3 position = Position();
    // The straight line keeps the agent's own height.
    _corners =
        _mesh ? _mesh->FindPath(position, *_destination) : std::vector{position + Level(*_destination - position)};
    // Measured level, so a destination straight above the path's end has no shortfall.
    _shortfall = glm::length(Level(*_destination - (_corners.empty() ? position : _corners.back())));
    _isWaitingForPath = _isPathStale = false;
}

void PathAgent::Walk(float seconds) {
    const float toGo = DistanceToStop();
    // Walking ends at half the margin, by which point HasReachedDestination already holds.
    if (toGo < kArrivalMargin * 0.5f || maxSpeed <= 0.0f) {
        _speed = 0.0f;
        return;
    }

    const float acceleration = maxSpeed / kSecondsToFullSpeed;
    // The square root is the highest speed from which it can still brake in the distance left. At
    // a maxSpeed of 1 it speeds up by 6.67 m/s each second, and brakes over the last 0.075 m.
    _speed = std::min({_speed + acceleration * seconds, maxSpeed, std::sqrt(2.0f * acceleration * toGo)});

    const Vec3 start = Position();
    Vec3 position = start;
    // One stride may pass several corners: with 0.1 m to walk and a corner at 0.03 m, that corner
    // is dropped and 0.07 m go towards the next.
    for (float stride = std::min(_speed * seconds, toGo); stride > 0.0f && !_corners.empty();) {
        const float leg = glm::distance(position, _corners.front());
        position = MoveTowards(position, _corners.front(), stride);
        if (leg <= stride) _corners.erase(_corners.begin());
        stride -= leg;
    }
    Object().SetPosition(position);
    TurnTowards(Normalized(Level(position - start)), seconds);
}

void PathAgent::TurnTowards(const Vec3& heading, float seconds) {
    if (heading == Vec3(0.0f)) return;
    const Quat facing = LookRotation(heading);
    const float turn = _turnSpeed * seconds;
    // The fraction reaches 1 once the angle left is no more than this step's turn, so it never
    // overshoots. With 6 degrees to spend, an angle of 90 gives 1/15 and one of 4 gives 1.
    Object().SetRotation(Slerp(Rotation(), facing, turn / std::max(AngleBetween(Rotation(), facing), turn)));
}

float PathAgent::PathLength() const {
    float length = 0.0f;
    Vec3 from = Position();
    for (const Vec3& corner : _corners) length += glm::distance(std::exchange(from, corner), corner);
    return length;
}

// The shortfall uses up part of the allowed distance. With 0.1 allowed and no shortfall it stops
// 0.095 m before the path's end; with a shortfall of 0.5 it walks to the very end. Negative when
// it is already closer than it need be.
float PathAgent::DistanceToStop() const {
    return PathLength() - std::max(endReachedDistance - _shortfall - kArrivalMargin, 0.0f);
}

}  // namespace quendrel
