#pragma once

#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/scene/Component.h"
#include "engine/ui/IPointerListener.h"

namespace quendrel {

/// Holds a gamepad's button down for as long as any pointer holds its object's rectangle.
class OnScreenButton final : public Component, public IPointerListener {
public:
    static void Describe(Schema<OnScreenButton>& schema);

    Button Presses() const { return _button; }

    void OnPointerDown(const UiPointer& pointer) override;
    void OnPointerUp(const UiPointer& pointer) override;

private:
    void OnDisable() override;

    void SetPressed(bool isPressed);

    Button _button = Button::PadSouth;
    Ref<SceneObject> _face;  ///< Shrinks under the thumb, while the rectangle that takes the press stays as it is.

    std::vector<PointerId> _holders;
};

}  // namespace quendrel
