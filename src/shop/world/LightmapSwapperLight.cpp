/*
 * Steps one light's state number through a cycle whose upper end comes from the scene's manager,
 * which the start step looks up. Only the number moves; the model fetched beside it is not
 * changed.
 */
#include "shop/world/LightmapSwapperLight.h"

#include "engine/data/Schema.h"
#include "engine/render/Model.h"
#include "shop/world/LightmapSwapperManager.h"

namespace quendrel {

void LightmapSwapperLight::Describe(Schema<LightmapSwapperLight>& schema) {
    using Self = LightmapSwapperLight;
    schema.Field("currentLightState", &Self::currentLightState);
    schema.Field("linkedLightProbes", &Self::linkedLightProbes);
    schema.Field("_debug", &Self::_debug);
    schema.Operation("ToggleLights", &Self::ToggleLights);
}

void LightmapSwapperLight::ToggleLights() {
    // The limit is itself a valid state: with a limit of 2 the number runs 0, 1, 2 and then back
    // to 0.
    currentLightState = currentLightState < manager->maxStatesCount ? currentLightState + 1 : 0;
}

void LightmapSwapperLight::OnPointerPressed() {
    if (_debug) ToggleLights();
}

void LightmapSwapperLight::OnStart() {
    manager = FindInScene<LightmapSwapperManager>();
    rend = Get<Model>();
}

}  // namespace quendrel
