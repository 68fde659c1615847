#pragma once

#include "engine/scene/Component.h"

namespace quendrel {

class CanvasGroup;

/// The black overlay that scenes fade to and from. Durations are unscaled seconds, and 0 means within this frame.
/// A new fade does not stop one that is running.
class FaderUI final : public Component {
public:
    static inline Ref<FaderUI> Instance;

    static void Describe(Schema<FaderUI>& schema);

    /// Switches the overlay on and fades to black.
    void ShowUI(float fadeDuration) { ShowUI(Action(), fadeDuration); }
    void ShowUI(Action onFadeComplete, float fadeDuration);

    /// Fades from black, switches the overlay off, and only then calls back.
    void HideUI(float fadeDuration) { FadeOut(Action(), fadeDuration); }
    void HideUI(Ease easing, float fadeDuration) { FadeOut(Action(), fadeDuration).SetEase(easing); }
    void HideUI(Action onFadeComplete, float fadeDuration) { FadeOut(std::move(onFadeComplete), fadeDuration); }

private:
    void OnCreate() override { Instance = this; }

    Tween FadeOut(Action onFadeComplete, float fadeDuration);

    Ref<CanvasGroup> _canvasGroup;
};

}  // namespace quendrel
