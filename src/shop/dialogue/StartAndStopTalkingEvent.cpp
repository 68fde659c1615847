/*
 * Passes the typing of a subtitle on to the typewriter sound and to the current conversant, which
 * is looked up anew at each call because it changes between conversations.
 */
#include "shop/dialogue/StartAndStopTalkingEvent.h"

#include "engine/data/Schema.h"
#include "engine/dialogue/Dialogue.h"
#include "engine/ui/UiText.h"
#include "shell/audio/SoundManager.h"
#include "shop/dialogue/ITalkingHead.h"

namespace quendrel {

void StartAndStopTalkingEvent::Describe(Schema<StartAndStopTalkingEvent>& schema) {
    using Self = StartAndStopTalkingEvent;
    schema.Field("_silentString", &Self::_silentString);
    schema.Operation("StartTalking", &Self::StartTalking);
    schema.Operation("StopTalking", &Self::StopTalking);
    schema.Needs<UiText>();
}

void StartAndStopTalkingEvent::StartTalking() {
    // The whole text must match: with the default of one space, a line of two spaces still counts
    // as speech.
    if (_textLabel->Text() == _silentString) return;
    SoundManager::Instance->SetPlayTypewriterSound(true);
    const Ref<SceneObject> conversant = Use<Dialogue>().CurrentConversant();
    // The sound is already on by here, so a conversant without a talking head still gets its
    // ticks.
    if (const auto head = conversant ? conversant->Get<ITalkingHead>() : nullptr) head->StartTalking();
}

void StartAndStopTalkingEvent::StopTalking() {
    const Ref<SceneObject> conversant = Use<Dialogue>().CurrentConversant();
    if (!conversant) return;
    SoundManager::Instance->SetPlayTypewriterSound(false);
    if (const auto head = conversant->Get<ITalkingHead>()) head->StopTalking();
}

void StartAndStopTalkingEvent::OnCreate() { _textLabel = Get<UiText>(); }

}  // namespace quendrel
