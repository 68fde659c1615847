#include "shell/scenes/FaderUI.h"

#include "engine/data/Schema.h"
#include "engine/ui/CanvasGroup.h"

namespace quendrel {

void FaderUI::Describe(Schema<FaderUI>& schema) { schema.Field("_canvasGroup", &FaderUI::_canvasGroup).Required(); }

void FaderUI::ShowUI(Action onFadeComplete, float fadeDuration) {
    Object().SetActive(true);
    TweenValue(*_canvasGroup, _canvasGroup->Alpha(), 1.0f, fadeDuration, [this](float alpha) { _canvasGroup->SetAlpha(alpha); }).Unscaled().OnComplete(std::move(onFadeComplete));
}

Tween FaderUI::FadeOut(Action onFadeComplete, float fadeDuration) {
    return TweenValue(*_canvasGroup, _canvasGroup->Alpha(), 0.0f, fadeDuration, [this](float alpha) { _canvasGroup->SetAlpha(alpha); }).Unscaled().OnComplete([this, onFadeComplete] {
        Object().SetActive(false);
        if (onFadeComplete) onFadeComplete();
    });
}

}  // namespace quendrel
