#pragma once

#include "engine/ui/CanvasGroup.h"

namespace quendrel {

/// Fades a panel in while the pointer rests on the first text on or below its object, and out when it leaves.
class Tooltip final : public Component {
public:
    static void Describe(Schema<Tooltip>& schema);

    void CheckIfPointerOverButtonAndHoverIfTrue();
    void FadeInTooltip();
    void FadeOutTooltip();
    bool IsPointerOverChildTextLabel() const;

private:
    void OnCreate() override { _canvasGroup->SetAlpha(0.0f); }
    void OnFrame() override;

    Routine FadingIn();
    Routine FadingOut();

    Ref<CanvasGroup> _canvasGroup;
    float _fadeSpeed = 5.0f;  ///< Opacity a scaled second.

    float _alpha = 0.0f;
    RoutineHandle _fadingInCoroutine;
    RoutineHandle _fadingOutCoroutine;
};

}  // namespace quendrel
