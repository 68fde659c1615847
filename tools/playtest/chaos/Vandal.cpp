/*
 * Plays the game badly on purpose: a rampage picks random acts from a table until its time is
 * over. The acts step the game through the driver, and `OnFrame`, called after each frame, adds
 * stray actions and ends an act by throwing through it. The rampage catches that, stops the
 * walking and picks the next act, so an act can be left at any step and may even loop without an
 * end of its own. Every choice comes from one random source, so the order of the draws is part of
 * what a seed means.
 */
#include "playtest/chaos/Vandal.h"

#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/data/AssetLibrary.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/GameWindow.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControl.h"
#include "player/camera/CameraLook.h"
#include "player/interaction/InteractReceiver.h"
#include "player/items/InteractablePickupBox.h"
#include "player/items/InventoryItem.h"
#include "player/movement/Player.h"
#include "playtest/chaos/Desktop.h"
#include "playtest/chaos/Rooms.h"
#include "shop/dialogue/InteractableDialogue.h"

namespace quendrel {
namespace {

constexpr float kNear = 2.5f;  // Metres.
constexpr float kLongestActSeconds = 8.0f;
constexpr float kLastActSeconds = 3.0f;  // What an act may take beyond the rampage's time.

// Zero is listed twice, so two rampages in five have no stray actions.
const std::vector<float> kStrayRates{0.0f, 0.0f, 0.3f, 1.0f, 6.0f};
const std::vector<Int2> kWindowSizes{{1280, 720}, {1600, 720},  {1024, 768}, {640, 360},
                                     {720, 1280}, {3440, 1440}, {333, 217}};
const std::vector<std::string> kDrinks{"items/milk_tea_sealed", "items/taro_tea_sealed", "items/matcha_tea_sealed"};

}  // namespace

// One that is listed twice is twice as likely.
const std::vector<Vandal::Act> Vandal::kActs{
    {"mash", &Vandal::Mash},
    {"mash", &Vandal::Mash},
    {"press controls", &Vandal::PressControls},
    {"pause", &Vandal::Pause},
    {"use what is near", &Vandal::UseWhatIsNear},
    {"use what is near", &Vandal::UseWhatIsNear},
    {"use anything", &Vandal::UseAnything},
    {"ring the bell", &Vandal::RingTheBell},
    {"talk to anyone", &Vandal::TalkToAnyone},
    {"throw", &Vandal::Throw},
    {"throw", &Vandal::Throw},
    {"litter", &Vandal::Litter},
    {"make any drink", &Vandal::MakeAnyDrink},
    {"run off", &Vandal::RunOff},
    {"leap", &Vandal::Leap},
    {"stall", &Vandal::Stall},
    {"lose focus", &Vandal::LoseFocus},
    {"resize the window", &Vandal::ResizeWindow},
};

// Lists the objects as they are at this moment. One may be gone by the time an act gets to it, so
// acts gather a new list when they need one.
template <class T>
std::vector<Driver::Thing> Vandal::All() const {
    std::vector<Driver::Thing> things;
    for (const auto& component : _driver.GetEngine().Use<Scene>().Root().GetAllInChildren<T>()) {
        things.emplace_back(component->Object());
    }
    return things;
}

// The game's own clock, not the wall's, so time limits do not depend on how fast the machine is.
double Vandal::Now() const { return _driver.GetEngine().Use<Clock>().UnscaledNow(); }

void Vandal::Rampage(float seconds) {
    _endOfRampage = Now() + seconds;
    _straysPerSecond = _random.Pick(kStrayRates);
    while (Now() < _endOfRampage) {
        const Act& act = _random.Pick(kActs);
        if (onAct) onAct(act.name);
        _endOfAct = Now() + _random.Range(0.0f, kLongestActSeconds);
        try {
            (this->*act.perform)();
            // A step after every act, because some return without taking any, and the clock that
            // ends this loop would then stand still.
            _driver.Step();
        } catch (const TimeIsUp&) {
        } catch (const Stuck&) {          // It tries much that cannot be done,
        } catch (const DeadReference&) {  // and to things that are gone. The game's own never get this far.
        }
        // Between acts there is no limit, and `OnFrame` then does nothing.
        _endOfAct.reset();
        // An act may be broken off while it walks. Keys and fingers, however, may stay down into
        // the next act, until the rampage lets go of them at its end.
        _driver.gestures.Drive(Vec2(0.0f));
    }
    _fumbler.LetGo();
}

void Vandal::OnFrame() {
    if (!_endOfAct) return;
    // The rate times the length of the frame: 6 a second at 60 frames a second gives 0.1. A frame
    // of half a second gives 3, which is still just one action, as there is one draw a frame.
    const float chance = _straysPerSecond * _driver.GetEngine().Use<Clock>().UnscaledDelta();
    if (_random.Range(0.0f, 1.0f) < chance) _fumbler.AnyAction();
    // The earlier of two limits. If the rampage ends at 100 s and the act at 107 s, the act is cut
    // off after 103 s.
    if (Now() > std::min(*_endOfAct, _endOfRampage + kLastActSeconds)) throw TimeIsUp();
}

void Vandal::Mash() {
    // Fingers are listed twice, so they make up two blows in five.
    const std::vector blows{&Fumbler::AnyFinger, &Fumbler::AnyFinger, &Fumbler::AnyKey, &Fumbler::AnyButton,
                            &Fumbler::AnyAction};
    for (int count = _random.Integer(3, 60); count > 0; --count) {
        (_fumbler.*_random.Pick(blows))();
        _driver.Wait(_random.Range(-0.05f, 0.1f));
    }
    // Now and then it leaves things pressed, so that the next act starts with them held.
    if (_random.Integer(0, 3) > 0) _fumbler.LetGo();
}

void Vandal::PressControls() {
    for (int count = _random.Integer(1, 8); count > 0; --count) {
        // Gathered anew for each press, since the last one may have opened or closed a menu.
        const auto controls = All<UiControl>();
        if (controls.empty()) return;
        _driver.gestures.Tap(_driver.GetEngine().Use<Ui>().FrameOf(*_random.Pick(controls)).Centre());
        _driver.Wait(_random.Range(-0.1f, 0.5f));
    }
}

void Vandal::Pause() {
    _driver.gestures.Tap(Key::Escape);
    _driver.Wait(_random.Range(0.0f, 1.5f));
    // The numbers without a case leave things as they are, so the next act may begin in the pause.
    switch (_random.Integer(0, 4)) {
        case 0: return _driver.gestures.Tap(Key::Escape);
        case 1: return PressControls();
        case 2: return Stall();
    }
}

// Does nothing without things or without a player, so callers may pass an empty list. Otherwise it
// picks one, goes to it, selects it and uses it one or more times.
void Vandal::Pester(const std::vector<Driver::Thing>& things) {
    if (things.empty() || !Player::Instance) return;
    const Driver::Thing thing = _random.Pick(things);
    _errands.Approach(thing);
    _driver.Select(thing, 1.0f);
    for (int count = _random.Integer(1, 4); count > 0; --count) {
        _driver.gestures.Use();
        if (_random.Integer(0, 4) == 0) _fumbler.AnyAction();
        _driver.Step();
        _driver.Wait(_random.Range(-0.2f, 0.4f));
    }
}

void Vandal::UseWhatIsNear() {
    auto things = All<InteractReceiver>();
    std::erase_if(things, [](const Driver::Thing& thing) {
        return glm::distance(thing->Position(), Player::Instance->Position()) > kNear;
    });
    Pester(things);
}

void Vandal::UseAnything() { Pester(All<InteractReceiver>()); }

void Vandal::RingTheBell() { Pester({_driver.Find("/Bell")}); }

void Vandal::TalkToAnyone() {
    auto people = All<InteractableDialogue>();
    // People who cannot be interacted with at the moment are dropped, since `Pester` would have
    // nothing to use on them.
    std::erase_if(people, [](const Driver::Thing& thing) { return !thing->Get<InteractReceiver>(); });
    Pester(people);
}

void Vandal::LookAnywhere() {
    // Stops 5 degrees short of straight up and straight down. The target lies 100 m from the
    // camera, so the direction hardly changes if the player moves while turning.
    const Vec3 direction = FromEuler({_random.Range(-85.0f, 85.0f), _random.Range(0.0f, 360.0f), 0.0f}) * kForward;
    _driver.LookAt(Player::Instance->GetCameraLook()->Position() + direction * 100.0f, 1.0f);
}

void Vandal::Throw() {
    if (!Player::Instance || !HeldItem()) return;
    if (_random.Integer(0, 2) == 0) _errands.WalkTo(AnyPlaceInTheRooms(_random));
    LookAnywhere();
    // A leap leaves the player's movement on, so the item may be let go on the run.
    if (_random.Integer(0, 2) == 0) Leap();
    _driver.gestures.Drop();
}

void Vandal::Litter() {
    for (int count = _random.Integer(1, 6); count > 0; --count) {
        Pester(All<InteractablePickupBox>());
        LookAnywhere();
        _driver.Drop();
    }
}

void Vandal::MakeAnyDrink() {
    if (!Player::Instance) return;
    const auto drink = _driver.GetEngine().Use<AssetLibrary>().Load<InventoryItem>(_random.Pick(kDrinks));
    // Moves both ends to the same time. With the act's alone, a long brew could still be cut off 3
    // s after the rampage's old end; now it gets its full 2 to 14 s, and the rampage ends with it,
    // even if it had longer to go.
    _endOfAct = _endOfRampage = Now() + _random.Range(2.0f, 14.0f);
    // Has no end of its own: it goes on until `OnFrame` or something in the making throws.
    for (Barista barista(_driver);; _driver.Step()) barista.Make(drink);
}

void Vandal::RunOff() {
    const Vec2 place = AnyPlaceInTheRooms(_random);
    _driver.gestures.Tap(Key::LeftShift);
    // The place may lie under a table, where no route leads; then it leaps about instead. With a
    // route, it walks on until it is within 0.3 m, or until the act's time is up.
    if (_driver.RouteTo(place).empty()) return Leap();
    while (glm::distance(_driver.Place(), place) > 0.3f) _errands.WalkTo(place);
    UseWhatIsNear();
}

void Vandal::Leap() {
    // Sideways is even, but the other axis runs from -0.5 to 1, so most leaps go forward. This
    // direction is held through all the jumps and after them.
    _driver.gestures.Drive({_random.Range(-1.0f, 1.0f), _random.Range(-0.5f, 1.0f)});
    for (int count = _random.Integer(1, 8); count > 0; --count) {
        _driver.gestures.Tap(_random.Pick<Key>({Key::Space, Key::Space, Key::Space, Key::LeftCtrl, Key::LeftShift}));
        _driver.Wait(_random.Range(0.05f, 0.45f));
    }
}

void Vandal::Stall() {
    _driver.gestures.Drive({_random.Range(-1.0f, 1.0f), _random.Range(-1.0f, 1.0f)});
    for (int count = _random.Integer(1, 12); count > 0; --count) {
        if (_random.Integer(0, 3) == 0) _fumbler.AnyAction();
        // Steps of very uneven length, from none at all to 30 s, in place of the driver's even
        // ones, while the player keeps moving.
        _driver.Step(_random.Pick<float>({0.0f, 0.0001f, 0.1f, 0.25f, 0.5f, 30.0f}));
    }
}

void Vandal::LoseFocus() {
    // Walking and perhaps with fingers down, so that the game has input under way when the focus
    // goes.
    _driver.gestures.Drive({0.0f, 1.0f});
    for (int count = _random.Integer(0, 5); count > 0; --count) _fumbler.AnyFinger();
    _driver.Wait(_random.Range(-0.1f, 0.3f));
    _driver.gestures.Feed(FocusLostEvent{});
    _driver.Wait(_random.Range(0.0f, 1.0f));
}

void Vandal::ResizeWindow() {
    // May leave a finger down, so that the size changes in the middle of a touch.
    _fumbler.AnyFinger();
    _driver.Step();
    Display& display = _driver.GetEngine().Use<Display>();
    Int2 size = _random.Pick(kWindowSizes);
    // Full screen, a player can ask only for a size that the screen offers.
    if (display.Mode() == ScreenMode::ExclusiveFullScreen) {
        const Resolution offered = _random.Pick(display.Resolutions());
        size = {offered.width, offered.height};
    }
    // A window on a desktop can be resized by its frame as well as through the options. The choice is drawn with
    // no window too, so that a night drawn in one replays its seed as an undrawn one does.
    const bool isByTheFrame = _random.Integer(0, 2) == 0;
    if (!display.Window() || !isByTheFrame) {
        display.SetResolution(size);
    } else if (!DragWindowFrame(size)) {
        // Not one of the exceptions that a rampage catches, so it ends the whole run and does not
        // pass for an act that failed.
        throw std::runtime_error("The window's frame could not be dragged");
    } else {
        AwaitTheWindow(size);
    }
}

// The desktop resizes the window in its own time. Until its events have come, the night would go on at the old size
// for as many frames as that takes, and so part from the same night played undrawn.
void Vandal::AwaitTheWindow(Int2 size) {
    Engine& engine = _driver.GetEngine();
    GameWindow& window = *engine.Use<Display>().Window();
    // Measured on the wall's clock, because no step is taken here and the game's clock stands
    // still. For the same reason, the wait uses up none of the act's time.
    const auto deadline = std::chrono::steady_clock::now() + kDesktopPatience;
    while (window.Size() != size) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error(fmt::format("The window's frame was dragged to {}x{}, but it stayed {}x{}", size.x,
                                                 size.y, window.Size().x, window.Size().y));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Takes in the window's events on each round without stepping the game, so the next step
        // finds the window at its new size.
        window.PassOnEvents(engine.Use<Input>(), engine.Use<Application>());
    }
}

}  // namespace quendrel
