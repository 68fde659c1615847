#pragma once

#include <vector>

#include "engine/physics/IPressListener.h"
#include "engine/scene/Component.h"

namespace quendrel {

class LightmapSwapperManager;
class Model;

/// The hook through which a switch reaches one baked light. It changes nothing that can be seen.
class LightmapSwapperLight final : public Component, public IPressListener {
public:
    static void Describe(Schema<LightmapSwapperLight>& schema);

    /// 0 is on, and 1 is off.
    void ChangeLightState(int /*Value*/) {}
    void ToggleLights();
    void OnPointerPressed() override;

    int currentLightState = 0;
    std::vector<int> linkedLightProbes;

private:
    void OnStart() override;

    bool _debug = false;

    Ref<Model> rend;
    Ref<LightmapSwapperManager> manager;
};

}  // namespace quendrel
