/*
 * Registers one state's light textures, direction textures and probe coefficients under the names
 * its data uses.
 */
#include "shop/world/LightmapSwapperData.h"

#include "engine/data/Schema.h"
#include "engine/render/Texture.h"

namespace quendrel {

void LightmapSwapperData::Describe(Schema<LightmapSwapperData>& schema) {
    schema.Field("l_Light", &LightmapSwapperData::l_Light);
    schema.Field("l_Dir", &LightmapSwapperData::l_Dir);
    schema.Field("lightProbesData", &LightmapSwapperData::lightProbesData);
}

}  // namespace quendrel
