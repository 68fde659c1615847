#include "engine/render/PartMesher.h"

namespace quendrel {

std::shared_ptr<const Mesh> MeshOfParts(std::span<const ModelPart>, Asset<Material>) {
    return std::make_shared<Mesh>();
}

}  // namespace quendrel
