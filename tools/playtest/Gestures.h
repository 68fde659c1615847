#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "engine/core/Services.h"
#include "engine/input/InputEvent.h"

namespace quendrel {

class OnScreenStick;
class SceneObject;

enum class PlayStyle { Touch, Desk };

/// Whether a tap on the middle of a control would reach it, and work.
bool TakesPresses(const SceneObject& control);

/// What a player's hands do, as the events that a window would report. They take effect with the next frame.
class Gestures {
public:
    static constexpr PointerId kLeftThumb = 0;
    static constexpr PointerId kRightThumb = 1;

    Gestures(Services& services, PlayStyle style) : _services(services), _style(style) {}

    void Feed(const InputEvent& event) const;
    void Tap(Vec2 pixel) const;
    void Tap(Key key) const;

    /// Pushes the stick, or holds the nearest of the eight ways that W A S D give. Zero lets go.
    void Drive(Vec2 direction);

    /// A swipe on the look area, right and up in the interface's units. False while the area is covered or gone.
    bool Swipe(Vec2 units) const;

    /// These are false while the control is covered or gone.
    bool Use() const;
    bool Drop() const;
    bool Pause() const;

private:
    PointerId Pointer() const { return _style == PlayStyle::Desk ? kMousePointer : kRightThumb; }
    std::optional<Vec2> LookSpot() const;
    bool TapButton(Button button) const;
    void PushStick(Vec2 direction);
    void HoldKeys(Vec2 direction);

    Services& _services;
    PlayStyle _style;
    Ref<OnScreenStick> _stick;
    std::optional<Vec2> _thumb;  ///< Where the left thumb is, while it is down.
    Int2 _keys{0};
};

}  // namespace quendrel
