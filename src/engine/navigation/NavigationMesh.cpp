/*
 * Builds the walkable mesh once, at the start step, and answers path queries through the finder
 * made from it. Without a finder, before that step or when no floor was found, paths are empty.
 */
#include "engine/navigation/NavigationMesh.h"

#include "engine/data/Schema.h"
#include "engine/navigation/MeshBuilder.h"
#include "engine/navigation/PathFinder.h"
#include "engine/physics/Physics.h"

namespace quendrel {

void NavigationMesh::Rules::Describe(Schema<Rules>& schema) {
    schema.Field("radius", &Rules::radius).Within(0.0f, 2.0f);
    schema.Field("height", &Rules::height).Within(0.2f, 5.0f);
    schema.Field("highestFloor", &Rules::highestFloor);
    schema.Field("cutOut", &Rules::cutOut);
}

// Constructor and destructor are defined here because the finder's unique_ptr needs the complete
// PathFinder type.
NavigationMesh::NavigationMesh() = default;

NavigationMesh::~NavigationMesh() = default;

void NavigationMesh::Describe(Schema<NavigationMesh>& schema) {
    schema.Field("layers", &NavigationMesh::_layers);
    schema.Field("rules", &NavigationMesh::_rules);
}

std::vector<Vec3> NavigationMesh::FindPath(const Vec3& from, const Vec3& to) const {
    if (!_finder) return {};
    std::vector<Vec3> corners = _finder->FindPath(from, to);

    // The mesh floats a cell or so above the floor.
    constexpr float kMaxFloat = 0.15f;
    for (Vec3& corner : corners) {
        // The ray runs from 0.15 m above the corner to 0.15 m below it. A corner whose ray hits
        // nothing keeps the mesh's height.
        const auto floor = Use<Physics>().CastRay(corner + kUp * kMaxFloat, -kUp, 2.0f * kMaxFloat, _layers);
        if (floor) corner.y = floor->point.y;
    }
    return corners;
}

void NavigationMesh::OnStart() {
    if (auto mesh = BuildWalkableMesh(Use<Physics>().FixedShapes(_layers), _rules)) {
        _finder = std::make_unique<PathFinder>(std::move(mesh));
    } else {
        Log::Warning(*this, "Found no floor to walk on");
    }
}

}  // namespace quendrel
