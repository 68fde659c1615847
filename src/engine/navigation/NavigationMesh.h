#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Region.h"
#include "engine/scene/Component.h"

namespace quendrel {

class PathFinder;

/// Where people can walk, worked out at the start step from the colliders that no body moves.
class NavigationMesh final : public Component {
public:
    struct Rules {
        float radius = 0.25f;        ///< How far a walker's middle keeps from walls.
        float height = 1.7f;         ///< The headroom it needs.
        float highestFloor = 0.3f;   ///< World height above which nothing is floor: no table tops, no roofs.
        std::vector<Region> cutOut;  ///< In world space. Walkers go right up to these, but never in.

        static void Describe(Schema<Rules>& schema);
    };

    NavigationMesh();
    ~NavigationMesh() override;

    static void Describe(Schema<NavigationMesh>& schema);

    /// The corners of the way, on the floor, ending as near to `to` as it leads. Empty when there is no floor.
    std::vector<Vec3> FindPath(const Vec3& from, const Vec3& to) const;

private:
    void OnStart() override;

    LayerMask _layers = LayerMask::Of({});
    Rules _rules;

    std::unique_ptr<PathFinder> _finder;
};

}  // namespace quendrel
