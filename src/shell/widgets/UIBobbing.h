#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRect.h"

namespace quendrel {

/// Bobs a rectangle on a sine wave, and fades its canvas group in, if it has one, whenever it is enabled.
class UIBobbing final : public Component {
public:
    static void Describe(Schema<UIBobbing>& schema);

    float bobSpeed = 2.0f;   ///< Radians a second.
    float bobHeight = 5.0f;  ///< Units to either side.
    float fadeTime = 1.0f;   ///< Seconds.
    bool bobLeftRight = false;

    Ref<UiRect> rectTransform;
    Ref<CanvasGroup> canvasGroup;
    float startValue = 0.0f;  ///< Where it rests, along the axis that it bobs on.
    float fadeTimer = 0.0f;
    Vec3 _pos{0.0f};  ///< Spare: the bobbing does not use it.

private:
    void OnStart() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    int Axis() const { return bobLeftRight ? 0 : 1; }
    void MoveTo(float value);
};

}  // namespace quendrel
