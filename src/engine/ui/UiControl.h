#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/IPointerListener.h"

namespace quendrel {

/// What the player operates by a click or a tap. While it is not interactable it still takes the pointer.
class UiControl : public Component, public IPointerListener {
public:
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }

    void OnPointerDown(const UiPointer& pointer) final;
    void OnPointerClick(const UiPointer& pointer) final;

private:
    virtual void Operate() = 0;

    bool _isInteractable = true;
};

}  // namespace quendrel
