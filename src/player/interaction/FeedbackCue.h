#pragma once

#include "engine/scene/Component.h"

namespace quendrel {

/// Names the feedback player on its object by the occasion that it is for, so that code can find it.
class FeedbackCue : public Component {
public:
    static void Describe(Schema<FeedbackCue>& schema);

    void PlayFeedbacks();
};

/// For a box that hands an item out.
class InteractFeedback final : public FeedbackCue {};

/// For the product of a combination, as it appears.
class CombinedFeedback final : public FeedbackCue {};

}  // namespace quendrel
