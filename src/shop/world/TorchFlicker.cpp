#include "shop/world/TorchFlicker.h"

#include "engine/core/Random.h"
#include "engine/data/Schema.h"
#include "engine/render/Light.h"

namespace quendrel {

void TorchFlicker::Describe(Schema<TorchFlicker>& schema) {
    schema.Field("maxValue", &TorchFlicker::maxValue);
    schema.Field("minValue", &TorchFlicker::minValue);
    schema.Field("timeRate", &TorchFlicker::timeRate);
    schema.Field("flicker", &TorchFlicker::flicker);
    schema.Needs<Light>();
}

void TorchFlicker::OnStart() {
    _light = Get<Light>();
    _changer = StartRoutine(LightChanger());
}

// The routine ends whenever the object is switched off, as the light switch does with the corridor's tubes.
void TorchFlicker::OnEnable() {
    if (_light && !_changer) _changer = StartRoutine(LightChanger());
}

Routine TorchFlicker::LightChanger() {
    while (flicker) {
        noise = Use<Random>().Range(0.0f, 1.0f);
        _light->intensity = Lerp(minValue, maxValue, noise);
        co_await Seconds(timeRate);
    }
}

}  // namespace quendrel
