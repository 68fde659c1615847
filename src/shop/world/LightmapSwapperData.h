#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/data/Asset.h"

namespace quendrel {

class Texture;

/// Second-order spherical harmonics: nine coefficients for each colour channel.
using LightProbe = std::vector<Vec3>;

/// The baked light of one state.
class LightmapSwapperData final : public DataAsset {
public:
    static void Describe(Schema<LightmapSwapperData>& schema);

    std::vector<Asset<Texture>> l_Light{nullptr};
    std::vector<Asset<Texture>> l_Dir{nullptr};
    std::vector<LightProbe> lightProbesData;
};

}  // namespace quendrel
