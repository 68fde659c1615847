/*
 * Types a text by tweening the label's `visibleCharacters` from 0 to its character count. Both the
 * tween's end and `Stop` go through `Finish`, which lifts the limit and raises the events, so
 * listeners hear of the end either way.
 */
#include "engine/dialogue/Typewriter.h"

#include <algorithm>

#include "engine/data/Schema.h"
#include "engine/ui/UiText.h"

namespace quendrel {

void Typewriter::Describe(Schema<Typewriter>& schema) {
    schema.Field("charactersPerSecond", &Typewriter::_charactersPerSecond).Positive();
    schema.Field("longestSeconds", &Typewriter::_longestSeconds).Positive();
    schema.Field("onBegin", &Typewriter::_onBegin);
    schema.Field("onEnd", &Typewriter::_onEnd);
    schema.Needs<UiText>();
}

void Typewriter::Type(std::string text) {
    Stop();
    const Ref<UiText> label = Get<UiText>();
    label->SetText(std::move(text));
    label->visibleCharacters = 0;

    const auto count = static_cast<float>(label->CharacterCount());
    // At the defaults 30 characters take 1 s, while 90 would take 3 and are held to 1.5.
    const float seconds = std::min(count / _charactersPerSecond, _longestSeconds);
    const auto show = [label](float typed) { label->visibleCharacters = static_cast<int>(typed); };
    _typing = TweenValue(*label, 0.0f, count, seconds, show).SetEase(Ease::Linear).OnComplete([this] { Finish(); });
    _onBegin.Invoke();
}

void Typewriter::Stop() {
    // Without this check, `Type` would raise the end events for a text already finished.
    if (!IsTyping()) return;
    _typing.Kill();
    Finish();
}

void Typewriter::Finish() {
    Get<UiText>()->visibleCharacters.reset();
    _onEnd.Invoke();
    OnFinished.Raise();
}

}  // namespace quendrel
