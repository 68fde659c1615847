#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace quendrel {

class NavigationMesh;

/// Walks its object, whose origin is at its feet, over the scene's `NavigationMesh`; in a straight line if there is
/// none. It faces its way only while it moves, goes as near as it can to what it cannot reach, and stands still
/// when it has nowhere to go.
class PathAgent final : public Component {
public:
    static void Describe(Schema<PathAgent>& schema);

    /// Goes to the object, and after it whenever it moves. An empty target stops the agent.
    void SetTarget(Ref<SceneObject> target);
    Ref<SceneObject> Target() const { return _target; }

    /// Goes to a point, in place of any target.
    void SetDestination(const Vec3& destination);

    /// From the moment a target or destination is set, until the agent's next step has found the way.
    bool IsWaitingForPath() const { return _isWaitingForPath; }

    /// Metres to the end of its path: 0 with nowhere to go, infinite while it waits for one.
    float RemainingDistance() const;

    /// Within `endReachedDistance` of its destination, or as near as it can get.
    bool HasReachedDestination() const;

    float maxSpeed = 1.0f;            ///< Metres a second.
    float endReachedDistance = 0.1f;  ///< It stops this far from its destination.

private:
    void OnStart() override;
    void OnAnimate() override;

    void FollowTarget();
    void Search();
    void Walk(float seconds);
    void TurnTowards(const Vec3& heading, float seconds);
    float PathLength() const;
    float DistanceToStop() const;

    float _turnSpeed = 360.0f;  ///< Degrees a second.

    Ref<NavigationMesh> _mesh;
    Ref<SceneObject> _target;
    std::optional<Vec3> _destination;
    std::vector<Vec3> _corners;  ///< Those still ahead.
    float _shortfall = 0.0f;     ///< From the path's end to the destination.
    Vec3 _lastPosition{0.0f};
    float _speed = 0.0f;
    bool _isWaitingForPath = false;
    bool _isPathStale = false;
};

}  // namespace quendrel
