#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Services.h"
#include "engine/scene/SceneObject.h"

namespace quendrel {

/// A triangle of a model, where the main camera would draw it now.
struct DrawnTriangle {
    std::array<Vec3, 3> corners;
    const SceneObject* object;
};

/// Of the models on and below `top` that the main camera draws: what an overlay draws over the world is left out.
std::vector<DrawnTriangle> DrawnTriangles(const SceneObject& top);

/// The same, of every model that is shown.
std::vector<DrawnTriangle> DrawnTriangles(Services& services);

struct NearestSurface {
    float distance;
    std::string object;  ///< The path of the model.
};

/// Of the drawn triangles of models on `layers` within `reach` of `point`; at `reach` when there are none.
NearestSurface NearestDrawnSurface(Services& services, const Vec3& point, float reach, LayerMask layers);

/// A point where a triangle of one list passes through one of the other. Triangles that only touch may count.
std::optional<Vec3> FirstCrossing(const std::vector<DrawnTriangle>& some, const std::vector<DrawnTriangle>& others);

/// The shortest way between the two, measured from the corners of each; 0 where they cross.
float GapBetween(const std::vector<DrawnTriangle>& some, const std::vector<DrawnTriangle>& others);

std::string PathOf(const SceneObject& object);

}  // namespace quendrel
