#pragma once

#include <memory>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiFrame.h"

namespace quendrel {

class Canvas;
class PointerRouter;
class QuadBatch;

/// Lays the canvases out, hands pointers to their controls and draws them. Only the last needs a window.
class Ui : public Trackable {
public:
    /// The screen in units: always this high, unless that would leave it less wide than this.
    static constexpr Vec2 kLeastSize{960.0f, 720.0f};

    explicit Ui(Services& services);
    ~Ui() override;

    UiFrame ScreenFrame() const;

    /// Where an object of the interface is now, whether or not it is shown.
    UiFrame FrameOf(const SceneObject& object) const;

    /// Every image, text and control that a pointer at a pixel could reach, topmost first.
    std::vector<Ref<SceneObject>> Raycast(const Vec2& pixel) const;

    /// Whether pointer listeners are running on it.
    static bool IsControl(const SceneObject& object);

    /// What a press at a pixel would go to: the topmost control or blocking image. Empty over the bare world.
    Ref<SceneObject> ControlAt(const Vec2& pixel) const;

    /// Whether a ray cast at the pointer hits `object`. The pointer is the mouse or the finger that acted last;
    /// a lifted finger is nowhere.
    bool IsPointerOver(const SceneObject& object) const;

    /// The same for the first text on or below `object`.
    bool IsPointerOverLabelOf(const SceneObject& object) const;

    /// Hands this frame's pointer events out.
    void Step();

private:
    friend class Canvas;

    /// Calls `visit` for each shown object, from back to front.
    template <class Visit>
    void ForEachShown(Visit visit) const;

    void Draw(QuadBatch& batch) const;

    Services& _services;
    std::vector<Ref<Canvas>> _canvases;  ///< The running ones, from back to front.
    std::unique_ptr<PointerRouter> _pointers;
};

}  // namespace quendrel
