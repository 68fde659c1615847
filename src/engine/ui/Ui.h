#pragma once

#include <memory>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiFrame.h"

namespace quendrel {

class Canvas;
class PointerRouter;

/// Lays the canvases out, hands pointers to their controls and draws them. Only the last needs a window.
class Ui {
public:
    /// The screen in units: always this high, unless that would leave it less wide than this.
    static constexpr Vec2 kLeastSize{960.0f, 720.0f};

    explicit Ui(Services& services);
    ~Ui();

    UiFrame ScreenFrame() const;

    /// Where an object of the interface is now, whether or not it is shown.
    UiFrame FrameOf(const SceneObject& object) const;

    /// Every shown image, text and control at a pixel, topmost first.
    std::vector<Ref<SceneObject>> Raycast(const Vec2& pixel) const;

    /// What a press at a pixel would go to: the topmost control or blocking image. Empty over the bare world.
    Ref<SceneObject> ControlAt(const Vec2& pixel) const;

    /// Whether a ray cast at the pointer hits `object`. The pointer is the mouse or the finger that acted last;
    /// a lifted finger is nowhere.
    bool IsPointerOver(const SceneObject& object) const;

    /// Hands this frame's pointer events out.
    void Step();
    void Draw() const;

private:
    friend class Canvas;

    Services& _services;
    std::vector<Ref<Canvas>> _canvases;  ///< The running ones, from back to front.
    std::unique_ptr<PointerRouter> _pointers;
};

}  // namespace quendrel
