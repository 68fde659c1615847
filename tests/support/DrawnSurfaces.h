#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Services.h"
#include "engine/render/Aabb.h"
#include "engine/scene/SceneObject.h"

namespace quendrel {

/// A triangle of a model, where it stands in the world now.
struct DrawnTriangle {
    std::array<Vec3, 3> corners;
    Vec3 facing;  ///< Of length 1, out of its front; zero for one without area.
    const SceneObject* object;
};

/// Of the models that are shown and that `isWanted` takes, by their objects.
std::vector<DrawnTriangle> DrawnTriangles(Services& services, const std::function<bool(const SceneObject&)>& isWanted);

/// Of the models that are shown on and below `top`, whichever camera draws them.
std::vector<DrawnTriangle> DrawnTriangles(const SceneObject& top);

/// Of the world: every model that is shown, but for what an overlay draws over it.
std::vector<DrawnTriangle> DrawnTriangles(Services& services);

Aabb BoundsOf(const std::vector<DrawnTriangle>& triangles);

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

/// Whether `object` is `top`, or is below it.
bool IsBelow(const SceneObject& object, const SceneObject& top);

std::string PathOf(const SceneObject& object);

}  // namespace quendrel
