#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/IPointerListener.h"

namespace quendrel {

/// The look area. It measures drags in the interface's units, so a swipe across the screen turns the view equally
/// far in any window.
class Input_SlideOnImage final : public Component, public IPointerListener {
public:
    static void Describe(Schema<Input_SlideOnImage>& schema);

    void OnDrag(const UiPointer& pointer) override;

    /// How far its own pointers moved in this frame, scaled.
    Vec2 m_delta{0.0f};

private:
    void OnFrame() override { m_delta = std::exchange(_dragged, Vec2(0.0f)); }
    void OnDisable() override { m_delta = _dragged = Vec2(0.0f); }

    float m_scale = 0.0f;

    Vec2 _dragged{0.0f};
};

}  // namespace quendrel
