#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "shop/world/LightmapSwapperData.h"

namespace quendrel {

/// Holds the states of baked light, and swaps nothing: the renderer follows its lights by itself.
class LightmapSwapperManager final : public Component {
public:
    static void Describe(Schema<LightmapSwapperManager>& schema);

    void SetupLightmaps() {}
    void AssignLightProbesSegment(const std::vector<int>& /*TargetProbes*/, int /*TargetState*/) {}
    void SwapAllProbes(int TargetState);

    std::vector<Asset<LightmapSwapperData>> lightStates;
    int maxStatesCount = 0;  ///< The highest state's number.
    std::vector<LightProbe> probes_Current;
    std::vector<Asset<Texture>> l_light;
    std::vector<Asset<Texture>> l_dir;
};

}  // namespace quendrel
