/*
 * Polls the pointer every frame and moves one opacity value up or down through two routines. Each
 * routine stops the opposite one as it begins, so that they don't pull the value both ways.
 */
#include "shell/widgets/Tooltip.h"

#include "engine/data/Schema.h"
#include "engine/ui/Ui.h"

namespace quendrel {

void Tooltip::Describe(Schema<Tooltip>& schema) {
    schema.Field("_canvasGroup", &Tooltip::_canvasGroup).Required();
    schema.Field("_fadeSpeed", &Tooltip::_fadeSpeed).Positive();
}

void Tooltip::CheckIfPointerOverButtonAndHoverIfTrue() {
    if (IsPointerOverChildTextLabel()) {
        FadeInTooltip();
    } else {
        FadeOutTooltip();
    }
}

void Tooltip::FadeInTooltip() {
    // This is called on every frame of a hover, so the handle test keeps a second routine from
    // starting beside the first.
    if (!_fadingInCoroutine && _alpha < 1.0f) _fadingInCoroutine = StartRoutine(FadingIn());
}

void Tooltip::FadeOutTooltip() {
    if (!_fadingOutCoroutine && _alpha > 0.0f) _fadingOutCoroutine = StartRoutine(FadingOut());
}

bool Tooltip::IsPointerOverChildTextLabel() const { return Use<Ui>().IsPointerOverLabelOf(Object()); }

void Tooltip::OnFrame() {
    _canvasGroup->SetAlpha(_alpha);
    CheckIfPointerOverButtonAndHoverIfTrue();
}

Routine Tooltip::FadingIn() {
    _fadingOutCoroutine.Stop();
    while (_alpha < 1.0f) {
        // At the default speed, a frame of 0.02 seconds adds 0.1, so a full fade takes about ten
        // frames.
        _alpha += DeltaTime() * _fadeSpeed;
        co_await NextFrame();
    }
}

Routine Tooltip::FadingOut() {
    _fadingInCoroutine.Stop();
    while (_alpha > 0.0f) {
        _alpha -= DeltaTime() * _fadeSpeed;
        co_await NextFrame();
    }
}

}  // namespace quendrel
