/*
 * Offers `Play` as a schema operation and passes it on to the effects on the same object, leaving
 * out those not running.
 */
#include "engine/feedback/FeedbackPlayer.h"

#include "engine/data/Schema.h"
#include "engine/feedback/FeedbackEffect.h"

namespace quendrel {

void FeedbackPlayer::Describe(Schema<FeedbackPlayer>& schema) { schema.Operation("Play", &FeedbackPlayer::Play); }

void FeedbackPlayer::Play() {
    for (const Ref<FeedbackEffect>& effect : Object().GetAll<FeedbackEffect>()) {
        if (effect->IsRunning()) effect->Play();
    }
}

}  // namespace quendrel
