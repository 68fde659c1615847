/*
 * Tweens the overlay's canvas group between clear and opaque. Showing switches the object on
 * before the tween, and hiding switches it off after.
 */
#include "shell/scenes/FaderUI.h"

#include "engine/data/Schema.h"
#include "engine/ui/CanvasGroup.h"

namespace quendrel {

void FaderUI::Describe(Schema<FaderUI>& schema) { schema.Field("_canvasGroup", &FaderUI::_canvasGroup).Required(); }

void FaderUI::ShowUI(Action onFadeComplete, float fadeDuration) {
    Object().SetActive(true);
    _canvasGroup->FadeTo(*this, 1.0f, fadeDuration).Unscaled().OnComplete(std::move(onFadeComplete));
}

Tween FaderUI::FadeOut(Action onFadeComplete, float fadeDuration) {
    return _canvasGroup->FadeTo(*this, 0.0f, fadeDuration)
        .Unscaled()
        .OnComplete([this, then = std::move(onFadeComplete)] {
            // Goes before the callback, so that a callback which shows the overlay again is not
            // undone.
            Object().SetActive(false);
            if (then) then();
        });
}

}  // namespace quendrel
