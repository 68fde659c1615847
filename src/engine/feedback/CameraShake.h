#pragma once

#include "engine/camera/Shake.h"
#include "engine/feedback/FeedbackEffect.h"

namespace quendrel {

/// Has the scene's `CameraDirector`, if there is one, shake the view.
class CameraShake final : public FeedbackEffect, public Shake {
public:
    static void Describe(Schema<CameraShake>& schema);

    void Play() override;
};

}  // namespace quendrel
