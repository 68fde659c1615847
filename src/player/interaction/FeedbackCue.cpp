/*
 * Plays the `FeedbackPlayer` on the same object; `Describe` declares that need, so `PlayFeedbacks`
 * uses it without a check.
 */
#include "player/interaction/FeedbackCue.h"

#include "engine/data/Schema.h"
#include "engine/feedback/FeedbackPlayer.h"

namespace quendrel {

void FeedbackCue::Describe(Schema<FeedbackCue>& schema) {
    schema.Operation("PlayFeedbacks", &FeedbackCue::PlayFeedbacks);
    schema.Needs<FeedbackPlayer>();
}

void FeedbackCue::PlayFeedbacks() { Get<FeedbackPlayer>()->Play(); }

}  // namespace quendrel
