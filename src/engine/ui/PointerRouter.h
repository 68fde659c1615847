#pragma once

#include <optional>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/IPointerListener.h"

namespace quendrel {

class Ui;

/// Follows each finger and the mouse, and tells the controls what they do.
class PointerRouter {
public:
    PointerRouter(const Ui& ui, Input& input) : _ui(ui), _input(input) {}

    void Step();

    /// Of the pointer that acted last, unless that was a finger lifting.
    const std::optional<Vec2>& Position() const { return _position; }

private:
    struct Track {
        UiPointer pointer{};
        Ref<SceneObject> hovered{};
        Ref<SceneObject> pressed{};
        bool isDown = false;
    };

    void Take(const PointerEvent& event);
    Track& TrackOf(PointerId id);
    void Press(Track& track) const;
    void Lift(Track& track, bool mayClick) const;
    void ReportDrag(Track& track) const;
    void LetGoOfHidden(Track& track) const;
    void FollowHover(Track& track) const;
    static void Hover(Track& track, const Ref<SceneObject>& object);

    const Ui& _ui;
    Input& _input;
    std::vector<Track> _tracks;
    std::optional<Vec2> _position;
};

}  // namespace quendrel
