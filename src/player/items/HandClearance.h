#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace quendrel {

/// The hand's own camera draws what is held over everything, so nothing may be where it is held: up against something,
/// the hand comes back towards the eye, as far as it must, and goes out again when there is room.
class HandClearance final : public Component {
public:
    static void Describe(Schema<HandClearance>& schema);

private:
    void OnStart() override { _rest = Object().LocalPosition(); }
    void OnLateFrame() override;

    LayerMask _layers;
    float _radius = 0.1f;   ///< Metres around the hand that what is held takes up.
    float _nearest = 0.1f;  ///< Metres from the eye that the hand comes back to at most.

    Vec3 _rest{0.0f};  ///< Where the hand is held, in its parent's space.
};

}  // namespace quendrel
