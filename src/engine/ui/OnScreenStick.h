#pragma once

#include <optional>
#include <string>

#include "engine/input/InputEvent.h"
#include "engine/scene/Component.h"
#include "engine/ui/IPointerListener.h"

namespace quendrel {

class InputAction;

/// A stick for a thumb, centred in its object's rectangle. While no pointer holds it, an action may deflect it.
class OnScreenStick final : public Component, public IPointerListener {
public:
    static void Describe(Schema<OnScreenStick>& schema);

    /// Each from -1 to 1, right and up.
    Vec2 Axes() const;
    float Radius() const { return _radius; }

    void OnPointerDown(const UiPointer& pointer) override;
    void OnDrag(const UiPointer& pointer) override;
    void OnPointerUp(const UiPointer& pointer) override;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override { _holder.reset(); }

    Ref<SceneObject> _handle;
    float _radius = 60.0f;  ///< Units from the centre to full deflection.
    std::string _actionName;

    Ref<InputAction> _action;
    std::optional<PointerId> _holder;
    Vec2 _deflection{0.0f};
};

}  // namespace quendrel
