#pragma once

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/ModelPart.h"

namespace quendrel {

// Each gives white faces about the part's own origin, with texture coordinates that fit from 0 to 1.

std::vector<MeshFace> BoxFaces(const Vec3& size, const ModelPart& part);
std::vector<MeshFace> QuadFaces(Vec2 size);
std::vector<MeshFace> OutlineFaces(std::vector<Vec2> outline, float depth);
std::vector<MeshFace> LatheFaces(const std::vector<Vec2>& rings, int sides);
std::vector<MeshFace> LoftFaces(const std::vector<Vec4>& ovals, int sides);
std::vector<MeshFace> TubeFaces(const std::vector<Vec3>& path, float radius, int sides);

}  // namespace quendrel
