#pragma once

#include <memory>
#include <span>

#include "engine/render/Mesh.h"
#include "engine/render/ModelPart.h"

namespace quendrel {

/// `fallback` is the material of the parts that name none, and may itself be empty.
std::shared_ptr<const Mesh> MeshOfParts(std::span<const ModelPart> parts, Asset<Material> fallback);

}  // namespace quendrel
