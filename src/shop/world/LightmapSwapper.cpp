/*
 * Registers the baked-light data and keeps a state number for each light. ToggleLights steps that
 * number, by operation or by a debug press, within the limit set by the scene's manager. It only
 * counts: the assigning and changing hooks have empty bodies.
 */
#include "shop/world/LightmapSwapper.h"

#include <numeric>

#include "engine/data/Schema.h"
#include "engine/render/Model.h"
#include "engine/render/Texture.h"

namespace quendrel {

void LightmapSwapperData::Describe(Schema<LightmapSwapperData>& schema) {
    schema.Field("l_Light", &LightmapSwapperData::l_Light);
    schema.Field("l_Dir", &LightmapSwapperData::l_Dir);
    schema.Field("lightProbesData", &LightmapSwapperData::lightProbesData);
}

void LightmapSwapperManager::Describe(Schema<LightmapSwapperManager>& schema) {
    using Self = LightmapSwapperManager;
    schema.Field("lightStates", &Self::lightStates);
    schema.Field("maxStatesCount", &Self::maxStatesCount);
    schema.Field("probes_Current", &Self::probes_Current);
    schema.Field("l_light", &Self::l_light);
    schema.Field("l_dir", &Self::l_dir);
}

void LightmapSwapperManager::SwapAllProbes(int TargetState) {
    std::vector<int> all(probes_Current.size());
    // Builds the index of each current probe: four probes give 0, 1, 2, 3, and none gives an empty
    // list.
    std::iota(all.begin(), all.end(), 0);
    AssignLightProbesSegment(all, TargetState);
}

void LightmapSwapperLight::Describe(Schema<LightmapSwapperLight>& schema) {
    using Self = LightmapSwapperLight;
    schema.Field("currentLightState", &Self::currentLightState);
    schema.Field("linkedLightProbes", &Self::linkedLightProbes);
    schema.Field("_debug", &Self::_debug);
    schema.Operation("ToggleLights", &Self::ToggleLights);
}

void LightmapSwapperLight::ToggleLights() {
    // The maximum is itself a valid state. With a maximum of 2 the number runs 0, 1, 2 and back to
    // 0; anything above the maximum also returns to 0.
    currentLightState = currentLightState < manager->maxStatesCount ? currentLightState + 1 : 0;
}

void LightmapSwapperLight::OnPointerPressed() {
    if (_debug) ToggleLights();
}

void LightmapSwapperLight::OnStart() {
    // ToggleLights reads its limit through this reference, so it needs OnStart to have run and a
    // manager to be in the scene.
    manager = FindInScene<LightmapSwapperManager>();
    rend = Get<Model>();
}

}  // namespace quendrel
