/*
 * Holds an opacity that is set at once or tweened on behalf of another component.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/data/Schema.h"

namespace quendrel {

void CanvasGroup::Describe(Schema<CanvasGroup>& schema) {
    schema.Field("alpha", &CanvasGroup::_alpha).Within(0.0f, 1.0f);
    schema.Field("takesPointers", &CanvasGroup::takesPointers);
}

Tween CanvasGroup::FadeTo(Component& owner, float alpha, float seconds) {
    // Going through SetAlpha keeps each step within 0 to 1.
    return owner.TweenValue(*this, _alpha, alpha, seconds, [this](float value) { SetAlpha(value); });
}

}  // namespace quendrel
