#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace quendrel {

/// Shines from its object's position. Changing its colour or intensity is cheap; moving it costs more, the
/// longer its range is.
class Light final : public Component {
public:
    static void Describe(Schema<Light>& schema);

    /// Its intensity against the highest that it has had, from 0 to 1; 0 while it is off.
    float Level();

    Color color;
    float intensity = 1.0f;  ///< 1 shows a surface that faces it 1.5 m away in about its own colour.
    float range = 6.0f;      ///< Metres, at which it has faded to nothing.
    float cone = 360.0f;     ///< Degrees across, around the object's +Z.

private:
    void OnEnable() override;
    void OnDisable() override;

    float _highestIntensity = 0.0f;
};

}  // namespace quendrel
