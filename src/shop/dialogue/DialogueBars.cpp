/*
 * Moves one weight between a resting and a closed value and copies it to the post-process volume
 * on the same object. OnStart must fetch the volume first, since SetWeight writes to it untested.
 */
#include "shop/dialogue/DialogueBars.h"

#include "engine/data/Schema.h"
#include "engine/render/PostProcessVolume.h"

namespace quendrel {
namespace {

constexpr float kMoveSeconds = 0.35f;

}  // namespace

void DialogueBars::Describe(Schema<DialogueBars>& schema) {
    schema.Field("_startWeightValue", &DialogueBars::_startWeightValue);
    schema.Field("_weightValue", &DialogueBars::_weightValue);
    schema.Field("_endWeightValue", &DialogueBars::_endWeightValue);
    schema.Needs<PostProcessVolume>();
}

void DialogueBars::OnStart() {
    _volume = Get<PostProcessVolume>();
    SetWeight(_weightValue);
}

// Starts from the present weight: stopped at 0.05, the bars take the full 0.35 seconds back to 0.
void DialogueBars::MoveTo(float weight) {
    TweenValue(*this, _weightValue, weight, kMoveSeconds, [this](float value) {
        SetWeight(value);
    }).SetEase(Ease::Linear);
}

void DialogueBars::SetWeight(float weight) {
    _weightValue = weight;
    _volume->barWeight = weight;
}

}  // namespace quendrel
