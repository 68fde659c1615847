/*
 * Turns random numbers into touches, keys, buttons, stick movements and scrolling, and feeds them
 * to the driver's gestures. Three sets remember what is down, so that a second choice of the same
 * key releases it, and `LetGo` can release the rest. The random source is borrowed, so the number
 * and order of the draws here also decide what its other users get.
 */
#include "playtest/chaos/Fumbler.h"

#include "engine/render/Display.h"

namespace quendrel {
namespace {

constexpr int kFingerCount = 5;
constexpr float kBeyondTheEdge = 0.05f;  // Of the window's size.

const std::vector<Key> kKeys{Key{'w'},  Key{'a'},  Key{'s'},   Key{'d'},    Key{'e'},      Key{'q'},
                             Key{'1'},  Key{'2'},  Key::Space, Key::Enter,  Key::Tab,      Key::Up,
                             Key::Down, Key::Left, Key::Right, Key::Escape, Key::LeftCtrl, Key::LeftShift};

const std::vector<Button> kButtons{Button::MouseRight, Button::MouseMiddle, Button::PadSouth,       Button::PadEast,
                                   Button::PadStart,   Button::PadDown,     Button::PadLeftShoulder};

/// Answers whether it is in the set now.
template <class T>
bool Toggle(std::set<T>& set, T element) {
    // An element that was there is erased, and the `&&` stops before inserting it again. So the
    // first call for a key answers true, a press, and the second false, a release.
    return set.erase(element) == 0 && set.insert(element).second;
}

}  // namespace

Vec2 Fumbler::AnyPixel() {
    // Reaches a little past each edge: across a window 1280 wide, x runs from -64 to 1344.
    const Vec2 share{_random.Range(-kBeyondTheEdge, 1.0f + kBeyondTheEdge),
                     _random.Range(-kBeyondTheEdge, 1.0f + kBeyondTheEdge)};
    return share * Vec2(_driver.GetEngine().Use<Display>().Size());
}

void Fumbler::AnyFinger() {
    const PointerId finger = _random.Integer(kMousePointer, kFingerCount);
    const int whim = _random.Integer(0, 3);
    if (whim == 0) return _driver.gestures.Tap(AnyPixel());
    // Only a finger that is down can drag. Any other is toggled below, so a press comes before its
    // release.
    const bool drags = whim == 1 && _fingers.contains(finger);
    const PointerPhase phase = drags                      ? PointerPhase::Move
                               : Toggle(_fingers, finger) ? PointerPhase::Down
                                                          : PointerPhase::Up;
    _driver.gestures.Feed(PointerEvent{phase, finger, AnyPixel()});
}

void Fumbler::AnyKey() {
    const Key key = _random.Pick(kKeys);
    _driver.gestures.Feed(KeyEvent{key, Toggle(_keys, key)});
}

void Fumbler::AnyButton() {
    const Button button = _random.Pick(kButtons);
    _driver.gestures.Feed(ButtonEvent{button, Toggle(_buttons, button)});
    // The stick stays where this puts it until another event moves it or `LetGo` centres it.
    _driver.gestures.Feed(
        AxisEvent{_random.Integer(0, 2) == 0 ? Axis::LeftX : Axis::LeftY, _random.Range(-1.0f, 1.0f)});
    _driver.gestures.Feed(ScrollEvent{{0.0f, _random.Range(-3.0f, 3.0f)}});
}

void Fumbler::AnyAction() {
    const Gestures& gestures = _driver.gestures;
    switch (_random.Integer(0, 8)) {
        case 0: gestures.Pause(); break;
        case 1: gestures.Drop(); break;
        case 2: gestures.Tap(Key::Space); break;
        case 3: gestures.Tap(Key{'e'}); break;
        // Takes all the remaining numbers, which makes using things likelier than any one of the
        // other actions.
        default: gestures.Use();
    }
}

void Fumbler::LetGo() {
    const Gestures& gestures = _driver.gestures;
    // The exchange empties the set first, so afterwards nothing counts as held and the next choice
    // of any finger is a press again.
    for (const PointerId finger : std::exchange(_fingers, {}))
        gestures.Feed(PointerEvent{PointerPhase::Up, finger, AnyPixel()});
    for (const Key key : std::exchange(_keys, {})) gestures.Feed(KeyEvent{key, false});
    for (const Button button : std::exchange(_buttons, {})) gestures.Feed(ButtonEvent{button, false});
    // Sticks are in no set, so both axes are centred whether they were moved or not.
    for (const Axis axis : {Axis::LeftX, Axis::LeftY}) gestures.Feed(AxisEvent{axis, 0.0f});
}

}  // namespace quendrel
