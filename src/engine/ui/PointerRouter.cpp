/*
 * Turns raw pointer events into enter, exit, down, drag, up and click calls on controls, with one
 * track of state for each pointer. Each step first releases presses on controls that have stopped
 * being controls, then takes the events in order, and last reports the remaining movement and
 * updates the hover. A press fixes its object until the lift, so drags and the release go there
 * wherever the pointer is.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/scene/Component.h"
#include "engine/ui/Ui.h"

namespace quendrel {
namespace {

// Exit and up go to All, so a listener that was switched off can still end what it began; the
// other calls need a running one.
enum class Audience { Running, All };

/// Who hears is settled first: a button that closes its own panel still shows and sounds its click.
void Tell(const Ref<SceneObject>& object, void (IPointerListener::*hear)(const UiPointer&), const UiPointer& pointer,
          Audience audience = Audience::Running) {
    if (!object) return;
    std::vector<Ref<Component>> listeners = object->GetAll<Component>();
    std::erase_if(listeners, [audience](const Ref<Component>& component) {
        return !component.As<IPointerListener>() || (audience == Audience::Running && !component->IsRunning());
    });
    for (const Ref<Component>& listener : listeners) {
        Guarded(*listener, [&] { std::invoke(hear, *listener.As<IPointerListener>(), pointer); });
    }
}

}  // namespace

void PointerRouter::Step() {
    // Done before the events, so that a lift in this frame cannot click a control that is already
    // gone.
    for (Track& track : _tracks) LetGoOfHidden(track);
    for (const PointerEvent& event : _input.PointerEvents()) Take(event);
    // Runs without events too, because a control may appear or move under a resting pointer.
    for (Track& track : _tracks) {
        ReportDrag(track);
        FollowHover(track);
    }
}

void PointerRouter::Take(const PointerEvent& event) {
    Track& track = TrackOf(event.id);
    _position = event.position;
    // Must come before the position is overwritten. Several moves in a frame add up here and make
    // one drag.
    if (track.isDown) track.pointer.delta += event.position - track.pointer.position;
    track.pointer.position = event.position;
    if (event.phase == PointerPhase::Down) Press(track);
    if (event.phase == PointerPhase::Down || event.phase == PointerPhase::Move) return;

    // Any phase other than down and move ends the press, but only a proper lift may click.
    Lift(track, event.phase == PointerPhase::Up);
    // A released mouse still hovers, so its track stays; a lifted finger's track is removed below.
    if (event.id == kMousePointer && event.phase == PointerPhase::Up) return;
    Hover(track, nullptr);
    _position.reset();
    std::erase_if(_tracks, [&event](const Track& other) { return other.pointer.id == event.id; });
}

PointerRouter::Track& PointerRouter::TrackOf(PointerId id) {
    const auto found = std::ranges::find(_tracks, id, [](const Track& track) { return track.pointer.id; });
    if (found != _tracks.end()) return *found;
    // Growing the vector can move the tracks, so a reference from here holds only until the next
    // track is added.
    return _tracks.emplace_back(Track{{.id = id}});
}

void PointerRouter::Press(Track& track) const {
    track.isDown = true;
    track.pressed = _ui.ControlAt(track.pointer.position);
    // An image that merely blocks has no listener to claim the pointer, so the claim is made here.
    if (track.pressed && !track.pressed->Get<IPointerListener>()) _input.ClaimPointer(track.pointer.id);
    Hover(track, track.pressed);
    Tell(track.pressed, &IPointerListener::OnPointerDown, track.pointer);
}

void PointerRouter::Lift(Track& track, bool mayClick) const {
    // Flushes the last movement while the object is still pressed, so that its drag comes before
    // the release.
    ReportDrag(track);
    track.isDown = false;
    const Ref<SceneObject> pressed = std::exchange(track.pressed, nullptr);
    // Settled before OnPointerUp is told, because a listener may hide or move the control.
    const bool isClick = mayClick && pressed && _ui.ControlAt(track.pointer.position) == pressed;
    Tell(pressed, &IPointerListener::OnPointerUp, track.pointer, Audience::All);
    if (isClick) Tell(pressed, &IPointerListener::OnPointerClick, track.pointer);
}

void PointerRouter::ReportDrag(Track& track) const {
    if (track.pointer.delta != Vec2(0.0f)) Tell(track.pressed, &IPointerListener::OnDrag, track.pointer);
    track.pointer.delta = Vec2(0.0f);
}

// The pointer stays down, and belongs to nothing until it lifts.
void PointerRouter::LetGoOfHidden(Track& track) const {
    if (track.pressed && !Ui::IsControl(*track.pressed)) {
        Tell(std::exchange(track.pressed, nullptr), &IPointerListener::OnPointerUp, track.pointer, Audience::All);
    }
}

void PointerRouter::FollowHover(Track& track) const {
    if (!track.isDown) {
        // A mouse that lies idle while the player uses fingers hovers over nothing.
        Hover(track, _position == track.pointer.position ? _ui.ControlAt(*_position) : nullptr);
    } else {
        // While down, only the pressed object's own rectangle counts, even if something else
        // covers it; other controls get no hover.
        const bool isOverOwn = track.pressed && _ui.FrameOf(*track.pressed).Contains(track.pointer.position);
        Hover(track, isOverOwn ? track.pressed : nullptr);
    }
}

void PointerRouter::Hover(Track& track, const Ref<SceneObject>& object) {
    if (track.hovered == object) return;
    // The track already holds the new object when the listeners run.
    Tell(std::exchange(track.hovered, object), &IPointerListener::OnPointerExit, track.pointer, Audience::All);
    Tell(object, &IPointerListener::OnPointerEnter, track.pointer);
}

}  // namespace quendrel
