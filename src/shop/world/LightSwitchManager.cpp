/*
 * Looks up a named area and passes a state number to each of its lights. The two operations differ
 * only in that number: 0 for on, 1 for off.
 */
#include "shop/world/LightSwitchManager.h"

#include "engine/data/Schema.h"
#include "shop/world/LightmapSwapperLight.h"

namespace quendrel {

void LightSwitchArea::Describe(Schema<LightSwitchArea>& schema) {
    schema.Field("AreaId", &LightSwitchArea::AreaId).Required();
    schema.Field("LightmapSwapperLights", &LightSwitchArea::LightmapSwapperLights);
}

void LightSwitchManager::Describe(Schema<LightSwitchManager>& schema) {
    schema.Field("_lightSwitchAreas", &LightSwitchManager::_lightSwitchAreas);
    schema.Operation("TurnOnLightsInArea", &LightSwitchManager::TurnOnLightsInArea);
    schema.Operation("TurnOffLightsInArea", &LightSwitchManager::TurnOffLightsInArea);
}

void LightSwitchManager::ChangeArea(const std::string& areaId, int state) const {
    const auto area = std::ranges::find(_lightSwitchAreas, areaId, &LightSwitchArea::AreaId);
    // An unknown name is ignored without a message. Where two areas share a name, the search stops
    // at the first, so their order in the data matters.
    if (area == _lightSwitchAreas.end()) return;
    for (const Ref<LightmapSwapperLight>& light : area->LightmapSwapperLights) light->ChangeLightState(state);
}

}  // namespace quendrel
