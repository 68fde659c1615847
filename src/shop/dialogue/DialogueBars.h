#pragma once

#include "engine/scene/Component.h"

namespace quendrel {

class PostProcessVolume;

/// The black bars that close in on the picture during a conversation. The volume on its object draws them.
class DialogueBars final : public Component {
public:
    static void Describe(Schema<DialogueBars>& schema);

    /// Neither stops a change that is under way; the later one has the last word.
    void StartCinematicBars() { MoveTo(_endWeightValue); }
    void StopCinematicBars() { MoveTo(_startWeightValue); }

private:
    void OnStart() override;

    void MoveTo(float weight);
    void SetWeight(float weight);

    float _startWeightValue = 0.0f;
    float _weightValue = 0.0f;
    float _endWeightValue = 0.115f;

    Ref<PostProcessVolume> _volume;
};

}  // namespace quendrel
