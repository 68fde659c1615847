/*
 * Start records the resting place, each frame sets an offset from it, and disabling puts the
 * object back.
 */
#include "shell/widgets/UIBobbing.h"

#include "engine/data/Schema.h"

namespace quendrel {

void UIBobbing::Describe(Schema<UIBobbing>& schema) {
    schema.Field("bobSpeed", &UIBobbing::bobSpeed);
    schema.Field("bobHeight", &UIBobbing::bobHeight);
    schema.Field("fadeTime", &UIBobbing::fadeTime);
    schema.Field("bobLeftRight", &UIBobbing::bobLeftRight);
}

void UIBobbing::OnStart() {
    rectTransform = Get<UiRect>();
    canvasGroup = Get<CanvasGroup>();
    startValue = Object().LocalPosition()[Axis()];
}

void UIBobbing::OnEnable() {
    // Can still be empty if the enable step comes before `OnStart`, which fetches it.
    if (!canvasGroup) return;
    canvasGroup->SetAlpha(0.0f);
    fadeTimer = 0.0f;
}

void UIBobbing::OnFrame() {
    // With the defaults, one full swing takes about 3.14 seconds and reaches 5 units to either
    // side.
    if (rectTransform) MoveTo(bobHeight * static_cast<float>(std::sin(Time() * bobSpeed)) + startValue);
    if (!canvasGroup) return;
    fadeTimer += DeltaTime();
    // A fade time of zero shows the group at once and avoids the division.
    canvasGroup->SetAlpha(fadeTime > 0.0f ? fadeTimer / fadeTime : 1.0f);
}

void UIBobbing::OnDisable() {
    if (rectTransform) MoveTo(startValue);
}

void UIBobbing::MoveTo(float value) {
    Vec3 position = Object().LocalPosition();
    position[Axis()] = value;
    Object().SetLocalPosition(position);
}

}  // namespace quendrel
