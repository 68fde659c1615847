#pragma once

#include "engine/scene/Component.h"

namespace quendrel {

/// Plays the enabled effects on its own object: `SpringScale`, `SpringRotation` and `CameraShake`.
class FeedbackPlayer final : public Component {
public:
    static void Describe(Schema<FeedbackPlayer>& schema);

    void Play();
};

}  // namespace quendrel
