#pragma once

#include "engine/scene/Component.h"

namespace quendrel {

class Light;

/// Makes the light beside it flicker. Once `flicker` is found off, it starts again only when the light comes back
/// from being switched off.
class TorchFlicker final : public Component {
public:
    static void Describe(Schema<TorchFlicker>& schema);

    bool flicker = false;

private:
    void OnStart() override;
    void OnEnable() override;

    Routine LightChanger();

    float maxValue = 8.0f;
    float minValue = 3.0f;
    float timeRate = 0.1f;  ///< Scaled seconds between steps.

    Ref<Light> _light;
    RoutineHandle _changer;
    float noise = 0.0f;
};

}  // namespace quendrel
