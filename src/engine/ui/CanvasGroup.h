#pragma once

#include "engine/scene/Component.h"

namespace quendrel {

/// Fades everything on and below its object. What is faded right out is not drawn and takes no pointer.
class CanvasGroup final : public Component {
public:
    static void Describe(Schema<CanvasGroup>& schema);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }

    /// In scaled time, unless the tween is made `Unscaled`. It does not end an earlier fade.
    Tween FadeTo(Component& owner, float alpha, float seconds);

    bool takesPointers = true;  ///< If not, they pass through to what lies behind.

private:
    float _alpha = 1.0f;
};

}  // namespace quendrel
