/*
 * Plays the game through `gestures`: it plans walks over a floor map, turns the view by swipes and
 * taps controls. Whatever waits for a condition goes through Persist(), which tries once a frame
 * until it succeeds or the time runs out; then GiveUp() throws Stuck with the player's state.
 * Using a thing has a fixed order: Approach() walks to a place from which it is seen, Select()
 * aims until the game has selected it, and only then comes the gesture.
 */
#include "playtest/Driver.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Ui.h"
#include "player/camera/CameraLook.h"
#include "player/interaction/PlayerInteractor.h"
#include "player/movement/Player.h"
#include "player/movement/PlayerMovement.h"
#include "playtest/FloorMap.h"
#include "playtest/Sight.h"

namespace quendrel {
namespace {

constexpr float kComfortableReach = 1.6f;  // Metres: short of the player's, so that stopping early does no harm.
constexpr float kFullReach = 1.97f;
// Metres. RouteTo() also checks the view from this far to each side of a place, so both uses must
// stay equal.
constexpr float kArrived = 0.12f;
constexpr float kLookAhead = 0.3f;
constexpr double kPlanSeconds = 1.5;

constexpr float kTurnSpeed = 420.0f;  // Degrees a second.
constexpr float kDegreesPerUnit = 0.2f;
constexpr float kAimed = 0.3f;

CameraLook& View() { return *Player::Instance->GetCameraLook(); }

Ref<SceneObject> Selection() {
    const auto& interactor = Player::Instance->GetPlayerInteractor();
    return interactor ? interactor->GetSelectedInteractable() : nullptr;
}

std::string Naming(const std::string& doing, const Driver::Thing& thing) {
    return doing + ' ' + (thing ? thing->Label() : "a thing that is gone");
}

}  // namespace

Driver::Driver(Engine& engine, PlayStyle style, float frameSeconds)
    : gestures(engine.GetServices(), style), _engine(engine), _frameSeconds(frameSeconds) {}

void Driver::Step(float seconds) {
    if (beforeFrame) beforeFrame();
    _engine.Step(seconds);
    if (afterFrame) afterFrame();
}

void Driver::Wait(float seconds) {
    for (long frames = std::lround(seconds / _frameSeconds); frames > 0; --frames) Step();
}

void Driver::WaitFor(const std::string& what, const std::function<bool()>& isDone, float seconds) {
    Persist("waiting for " + what, seconds, isDone);
}

// `attempt` runs before each frame and once after the last: 1 s at 1/60 s is up to 60 frames and
// 61 attempts. `doing` is a reference read only on failure, so an attempt may change the text
// behind it, as Walk() does.
void Driver::Persist(const std::string& doing, float seconds, const std::function<bool()>& attempt) {
    try {
        for (long frames = std::lround(seconds / _frameSeconds); !attempt(); --frames) {
            if (frames > 0) {
                Step();
                continue;
            }
            gestures.Drive(Vec2(0.0f));
            GiveUp(doing);
        }
    } catch (const DeadReference& cause) {
        gestures.Drive(Vec2(0.0f));
        GiveUp(fmt::format("{} ({})", doing, cause.what()));
    }
}

// Always throws, and Find() relies on that to never return an empty Thing. The player's state is
// added only in a scene that has a player.
void Driver::GiveUp(const std::string& doing) const {
    std::string text = fmt::format("Stuck while {}, at {:.1f} s in {}", doing, _engine.Use<Clock>().UnscaledNow(),
                                   _engine.Use<Scene>().Name());
    if (Player::Instance) {
        text += fmt::format(": the player is {} at ({:.2f}, {:.2f}) with look {} and {} selected",
                            EnumName(Player::Instance->GetPlayerMovement()->GetMovementState()), Place().x, Place().y,
                            View().GetShouldDisableCameraLook() ? "off" : "on",
                            Selection() ? Selection()->Label() : "nothing");
    }
    throw Stuck(text);
}

Driver::Thing Driver::Find(std::string_view path) const {
    const Thing thing = _engine.Use<Scene>().Root().Find(path);
    if (!thing) GiveUp(fmt::format("looking for {}", path));
    return thing;
}

Vec2 Driver::Place() const { return {Player::Instance->Position().x, Player::Instance->Position().z}; }

std::vector<Vec2> Driver::RouteTo(Vec2 place) const {
    return FloorMap(Player::Instance->Object(), place).FindRoute([place](Vec2 here) {
        return glm::distance(here, place) < kArrived;
    });
}

std::vector<Vec2> Driver::RouteTo(const SceneObject& thing, const Footing& mayStand) const {
    const Sight sight(thing);
    const auto isSeenFrom = [&sight, height = View().Position().y](Vec2 place, float reach) {
        // From all round that place, since a walk ends only near it.
        return std::ranges::all_of(std::array<Vec2, 4>{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}}, [&](Vec2 side) {
            const Vec2 eye = place + side * kArrived;
            return sight.SpotFrom({eye.x, height, eye.y}, reach).has_value();
        });
    };
    if (mayStand(Place()) && isSeenFrom(Place(), kComfortableReach)) return {Place()};

    const FloorMap map(Player::Instance->Object(), {sight.Middle().x, sight.Middle().z});
    // The farther reach is tried only when the nearer one gives no route; an empty result means
    // that neither did.
    for (const float reach : {kComfortableReach, kFullReach}) {
        std::vector<Vec2> route = map.FindRoute([&](Vec2 here) { return mayStand(here) && isSeenFrom(here, reach); });
        if (!route.empty()) return route;
    }
    return {};
}

void Driver::WalkTo(Vec2 place, float seconds) {
    Walk(fmt::format("walking to ({}, {})", place.x, place.y), seconds, [&] { return RouteTo(place); });
}

void Driver::Approach(Thing thing, const Footing& mayStand, float seconds) {
    Walk(Naming("walking up to", thing), seconds, [&] { return RouteTo(*thing, mayStand); });
}

void Driver::Walk(const std::string& doing, float seconds, const std::function<std::vector<Vec2>()>& plan) {
    std::vector<Vec2> route;
    double nextPlan = 0.0;
    std::string report;
    Persist(report, seconds, [&] {
        // Plans anew every 1.5 s, so a thing that has moved or a way that opens later is still
        // picked up. With an empty route the player stands still until then.
        if (const double now = _engine.Use<Clock>().UnscaledNow(); now >= nextPlan) {
            report = doing;
            route = plan();
            if (route.empty()) report += " (there is no way)";
            nextPlan = now + kPlanSeconds;
        }
        return Follow(route);
    });
    Step();
}

// Way points nearer than 0.3 m are dropped, but never the last, which counts as reached within
// 0.12 m. With 0.2 m to the first of two, that one goes and the player heads for the second.
bool Driver::Follow(std::vector<Vec2>& route) {
    const Vec2 here = Place();
    while (route.size() > 1 && glm::distance(here, route.front()) < kLookAhead) route.erase(route.begin());
    if (route.empty() || (route.size() == 1 && glm::distance(here, route.front()) < kArrived)) {
        gestures.Drive(Vec2(0.0f));
        return !route.empty();
    }

    const Vec3 heading = Normalized({route.front().x - here.x, 0.0f, route.front().y - here.y});
    if (route.size() > 1) TurnTo(heading);
    // Turns the heading into the player's own axes, so the walk goes the right way even before the
    // turn is finished.
    const Vec3 local = glm::inverse(Player::Instance->Rotation()) * heading;
    gestures.Drive({local.x, local.z});
    return false;
}

bool Driver::TurnTo(const Vec3& direction) {
    const CameraLook& view = View();
    if (view.GetShouldDisableCameraLook()) return false;

    const Vec3 angles = ToEuler(LookRotation(direction));
    const float pitch = glm::clamp(-std::remainder(angles.x, 360.0f), view.GetMinimumYAngle(), view.GetMaximumYAngle());
    // The remainder takes the short way round: from 10 to 350 degrees is -20, not 340.
    const Vec2 left(std::remainder(angles.y - view.GetRotationX(), 360.0f), pitch - view.GetRotationY());
    if (const float degrees = glm::length(left); degrees > kAimed / 2.0f) {
        // Caps the turn per frame: with 20 degrees left and frames of 1/60 s the factor is 0.35,
        // which gives 7 degrees, or a swipe of 35 units.
        gestures.Swipe(left * std::min(1.0f, kTurnSpeed * _frameSeconds / degrees) / kDegreesPerUnit);
        return false;
    }
    // Compares where the view really points, not the rotation it was given. The clamped pitch is
    // used, so a direction beyond the limits counts as reached at the limit.
    return AngleBetween(view.Object().Forward(), FromEuler({-pitch, angles.y, 0.0f}) * kForward) < kAimed;
}

void Driver::LookAt(const Vec3& point, float seconds) {
    Persist(fmt::format("looking at ({}, {}, {})", point.x, point.y, point.z), seconds,
            [&] { return TurnTo(point - View().Position()); });
}

void Driver::Select(Thing thing, float seconds) {
    constexpr float kAnyReach = 10.0f;
    Persist(Naming("selecting", thing), seconds, [&] {
        const Sight sight(*thing);
        const Vec3 eye = View().Position();
        // Aims at the middle when no spot is seen. Being aimed is not enough: the game must have
        // selected the thing too.
        return TurnTo(sight.SpotFrom(eye, kAnyReach).value_or(sight.Middle()) - eye) &&
               sight.Includes(Selection().Get());
    });
}

void Driver::Use(Thing thing, float seconds) {
    // Both calls get the whole `seconds`, so together they may take twice that.
    Approach(thing, seconds);
    Select(thing, seconds);
    Use();
}

void Driver::Operate(const std::string& doing, bool (Gestures::*gesture)() const) {
    Persist(doing, kPatience, [&] { return (gestures.*gesture)(); });
    Step();
}

void Driver::Press(Thing control, float seconds) {
    Persist(Naming("pressing", control), seconds, [&] { return TakesPresses(*control); });
    gestures.Tap(_engine.Use<Ui>().FrameOf(*control).Centre());
    Step();
}

void Driver::SaveScreenshot(const std::filesystem::path& file) { _engine.Use<Renderer>().Screenshot().SavePng(file); }

}  // namespace quendrel
