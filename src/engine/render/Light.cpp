/*
 * Describes a light's data with its limits, and keeps the enabled lights in the stage's list.
 */
#include "engine/render/Light.h"

#include "engine/data/Schema.h"
#include "engine/render/Stage.h"

namespace quendrel {

void Light::Describe(Schema<Light>& schema) {
    schema.Field("color", &Light::color);
    schema.Field("intensity", &Light::intensity).Within(0.0f, 100.0f);
    schema.Field("range", &Light::range).Within(0.1f, 50.0f);
    schema.Field("cone", &Light::cone).Within(1.0f, 360.0f);
}

float Light::Level() {
    // Raised before the division, so the result stays within 1: after a peak of 2, an intensity of
    // 0.5 gives 0.25.
    _highestIntensity = std::max(_highestIntensity, intensity);
    return IsRunning() && intensity > 0.0f ? intensity / _highestIntensity : 0.0f;
}

void Light::OnEnable() { Use<Stage>().lights.push_back(this); }

void Light::OnDisable() { std::erase(Use<Stage>().lights, this); }

}  // namespace quendrel
