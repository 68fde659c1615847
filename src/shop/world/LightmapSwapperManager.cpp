/*
 * Turns a request for all probes into a list of their indexes and passes it to the segment call,
 * whose body is empty, so no probe changes.
 */
#include "shop/world/LightmapSwapperManager.h"

#include <numeric>

#include "engine/data/Schema.h"
#include "engine/render/Texture.h"

namespace quendrel {

void LightmapSwapperManager::Describe(Schema<LightmapSwapperManager>& schema) {
    using Self = LightmapSwapperManager;
    schema.Field("lightStates", &Self::lightStates);
    schema.Field("maxStatesCount", &Self::maxStatesCount);
    schema.Field("probes_Current", &Self::probes_Current);
    schema.Field("l_light", &Self::l_light);
    schema.Field("l_dir", &Self::l_dir);
}

void LightmapSwapperManager::SwapAllProbes(int TargetState) {
    // For three probes the list becomes 0, 1, 2; with no probes it stays empty.
    std::vector<int> all(probes_Current.size());
    std::iota(all.begin(), all.end(), 0);
    AssignLightProbesSegment(all, TargetState);
}

}  // namespace quendrel
