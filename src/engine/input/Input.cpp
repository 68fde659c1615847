/*
 * Collects the events fed to it, checks and sorts them at the start of a frame, and then replays
 * them one by one onto a single picture of the controls that the attached assets evaluate.
 * `BeginFrame` fills this frame's lists, and `UpdateActions` plays them back. Claims have to come
 * between the two, since `BeginFrame` wipes them and the replay of a `Down` reads them. Two
 * records of held pointers run side by side: `_held` serves the first step, `_presses` the second.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

#include "engine/input/InputActionAsset.h"

namespace quendrel {
namespace {

/// Pixels that a hand may slip during a click.
constexpr float kClickSlack = 6.0f;

}  // namespace

void Input::BeginFrame() {
    _events.clear();
    _pointerEvents.clear();
    _claimed.clear();
    _pressedKeys.reset();

    for (const InputEvent& event : _queued) {
        if (const auto* pointer = std::get_if<PointerEvent>(&event)) {
            TakePointerEvent(*pointer);
            continue;
        }
        if (const auto* key = std::get_if<KeyEvent>(&event); key && key->isDown) {
            _pressedKeys.set(static_cast<std::size_t>(key->key));
        }
        // The cancels enter the lists ahead of the focus event, so the replay has ended every
        // press before it clears the keys.
        if (std::holds_alternative<FocusLostEvent>(event)) CancelPointers();
        _events.push_back(event);
    }
    _queued.clear();
}

// Whatever the window reports, the interface hears of well-formed presses only.
void Input::TakePointerEvent(PointerEvent event) {
    if (!std::isfinite(event.position.x + event.position.y)) return;
    const auto held = std::ranges::find(_held, event.id, &PointerEvent::id);
    const bool isHeld = held != _held.end();
    const bool isHover = event.id == kMousePointer && event.phase == PointerPhase::Move;
    // Drops a second `Down` of a held pointer, and an `Up`, `Cancel` or finger `Move` of one that
    // is not held. The mouse may move either way.
    if (!isHover && isHeld == (event.phase == PointerPhase::Down)) return;

    event.delta = isHeld ? event.position - held->position : Vec2(0.0f);
    // Splits a release at a new place in two. Held at (10, 10) and let go at (14, 10), a pointer
    // first makes a `Move` with delta (4, 0), then an `Up` with none. The inner call overwrites
    // the entry in place, so `held` is still valid for the erase below.
    if (event.phase == PointerPhase::Up && event.delta != Vec2(0.0f)) {
        TakePointerEvent({PointerPhase::Move, event.id, event.position});
        event.delta = Vec2(0.0f);
    }

    if (event.phase == PointerPhase::Down) {
        _held.push_back(event);
    } else if (event.phase != PointerPhase::Move) {
        _held.erase(held);
    } else if (isHeld) {
        *held = event;
    }
    _pointerPosition = event.position;
    _pointerEvents.push_back(event);
    _events.emplace_back(event);
}

// Each `Cancel` erases the front entry, and that ends the loop. The stored position has already
// passed the finite check, so the event cannot be turned away.
void Input::CancelPointers() {
    while (!_held.empty()) TakePointerEvent({PointerPhase::Cancel, _held.front().id, _held.front().position});
}

// The actions look at the controls after every single event, so a press that is over within a frame still counts.
void Input::UpdateActions() {
    std::erase_if(_assets, [](const auto& asset) { return !asset; });
    for (const auto& asset : _assets) asset->BeginFrame();

    // Drag and scroll last one frame. After a frame that had some, the actions must see them fall
    // back to zero even if no event arrives.
    const bool wasMoving = _controls.dragDelta != Vec2(0.0f) || _controls.scroll != Vec2(0.0f);
    _controls.dragDelta = _controls.scroll = Vec2(0.0f);
    if (wasMoving || std::ranges::any_of(_assets, &InputActionAsset::NeedsEvaluation)) Evaluate();

    for (const InputEvent& event : _events) {
        std::visit([this](const auto& specific) { Apply(specific); }, event);
        Evaluate();
    }
    // The list is emptied before the loop, so a button that a handler sets meanwhile waits for the
    // next frame instead of disturbing the iteration.
    for (const ButtonEvent& event : std::exchange(_screenButtonEvents, {})) {
        _controls.screenButtons[static_cast<std::size_t>(event.button)] = event.isDown;
        Evaluate();
    }
}

void Input::Apply(const PointerEvent& event) {
    const bool isMouse = event.id == kMousePointer;
    (isMouse ? _controls.mousePosition : _controls.touchPosition) = event.position;
    if (event.phase == PointerPhase::Down) {
        // The claim is looked up once, here, and holds for the whole press.
        _presses.push_back({event.id, event.position, std::ranges::count(_claimed, event.id) > 0});
    }
    const auto press = std::ranges::find(_presses, event.id, &Press::id);
    if (press == _presses.end()) return;

    if (!press->isClaimed) _controls.dragDelta += event.delta;
    // Once set, this stays: a pointer that strays 7 pixels and returns has still dragged. Exactly
    // 6 is within the slack.
    if (glm::distance(press->origin, event.position) > kClickSlack) press->hasDragged = true;
    const bool isPlainClick = isMouse && event.phase == PointerPhase::Up && !press->isClaimed && !press->hasDragged;
    if (event.phase == PointerPhase::Up || event.phase == PointerPhase::Cancel) _presses.erase(press);

    _controls.isMouseDown = std::ranges::count(_presses, kMousePointer, &Press::id) > 0;
    // The mouse has at most one press, so anything beyond it is a finger: mouse and one finger
    // give 2 > 1, the mouse alone 1 > 1.
    _controls.isTouched = _presses.size() > (_controls.isMouseDown ? 1U : 0U);
    // The flag is up for this one evaluation. The one that `UpdateActions` makes right after finds
    // it down, which brings the action back to rest.
    if (isPlainClick) {
        _controls.isPlainClick = true;
        Evaluate();
        _controls.isPlainClick = false;
    }
}

void Input::Apply(const KeyEvent& event) { _controls.keys[static_cast<std::size_t>(event.key)] = event.isDown; }

void Input::Apply(const ButtonEvent& event) {
    _controls.buttons[static_cast<std::size_t>(event.button)] = event.isDown;
}

void Input::Apply(const AxisEvent& event) { _controls.axes[static_cast<std::size_t>(event.axis)] = event.value; }

void Input::Apply(const ScrollEvent& event) { _controls.scroll += event.notches; }

void Input::Apply(const FocusLostEvent&) {
    _controls.keys.reset();
    _controls.buttons.reset();
    _controls.axes.fill(0.0f);
}

void Input::Evaluate() {
    // By index, because a handler may attach another asset.
    for (std::size_t index = 0; index < _assets.size(); ++index) {  // NOLINT(modernize-loop-convert)
        if (_assets[index]) _assets[index]->Evaluate(_controls);
    }
}

void Input::Attach(InputActionAsset& asset) { _assets.emplace_back(asset); }

Ref<InputAction> Input::FindAction(std::string_view name) const {
    InputAction* newest = nullptr;
    // Assets stand in the order of attachment, so the search runs to the end and the last match
    // wins.
    for (const Ref<InputActionAsset>& asset : _assets) {
        if (InputAction* action = asset ? asset->FindAction(name) : nullptr) newest = action;
    }
    return newest;
}

}  // namespace quendrel
