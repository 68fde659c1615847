#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/Engine.h"
#include "engine/scene/Component.h"
#include "playtest/Gestures.h"
#include "playtest/Stuck.h"

namespace quendrel {

/// Plays the game on a driven clock. It may read the world, but acts only through input events.
///
/// Each operation steps the engine until it is done, and throws `Stuck` if its `seconds` of driven time pass first.
/// A thing is an object, or its path from the top of the scene. A place is (x, z).
class Driver {
public:
    static constexpr float kPatience = 20.0f;

    using Thing = Ref<SceneObject>;

    explicit Driver(Engine& engine, PlayStyle style = PlayStyle::Touch, float frameSeconds = 1.0f / 60.0f);

    void Step() { Step(_frameSeconds); }
    void Step(float seconds);
    void Wait(float seconds);

    /// `what` ends the sentence "Stuck while waiting for".
    void WaitFor(const std::string& what, const std::function<bool()>& isDone, float seconds = kPatience);

    Thing Find(std::string_view path) const;
    Vec2 Place() const;
    Engine& GetEngine() const { return _engine; }

    /// Which places a walk up to a thing may end at.
    using Footing = std::function<bool(Vec2)>;
    static bool Anywhere(Vec2 /*place*/) { return true; }

    /// The way that `WalkTo` or `Approach` would take now. Empty if there is none.
    std::vector<Vec2> RouteTo(Vec2 place) const;
    std::vector<Vec2> RouteTo(const SceneObject& thing, const Footing& mayStand = Anywhere) const;

    /// Round furniture and through doorways. It opens no door, but waits at one.
    void WalkTo(Vec2 place, float seconds = kPatience);

    /// Until the thing is in sight and within reach.
    void Approach(Thing thing, float seconds = kPatience) { Approach(thing, Anywhere, seconds); }
    void Approach(Thing thing, const Footing& mayStand, float seconds = kPatience);
    void Approach(std::string_view path, float seconds = kPatience) { Approach(Find(path), seconds); }

    void LookAt(const Vec3& point, float seconds = kPatience);

    /// Looks at the thing until it, or a part of it, is what the use button would use.
    void Select(Thing thing, float seconds = kPatience);
    void Select(std::string_view path, float seconds = kPatience) { Select(Find(path), seconds); }

    /// Approaches, selects and uses.
    void Use(Thing thing, float seconds = kPatience);
    void Use(std::string_view path, float seconds = kPatience) { Use(Find(path), seconds); }

    /// One press each, as soon as the control can be reached.
    void Use() { Operate("pressing use", &Gestures::Use); }
    void Drop() { Operate("pressing drop", &Gestures::Drop); }
    void Pause() { Operate("pressing pause", &Gestures::Pause); }

    /// Taps a control of the interface, as soon as it is shown and takes presses.
    void Press(Thing control, float seconds = kPatience);
    void Press(std::string_view path, float seconds = kPatience) { Press(Find(path), seconds); }

    /// Throws `Stuck`. `doing` ends the sentence "Stuck while".
    [[noreturn]] void GiveUp(const std::string& doing) const;

    /// The engine must have a display that draws.
    void SaveScreenshot(const std::filesystem::path& file);

    /// For whatever the operations above do not cover.
    Gestures gestures;

    /// Around each step of the engine, with none of the driver's own work between them.
    std::function<void()> beforeFrame;
    std::function<void()> afterFrame;

private:
    /// Calls `attempt` before each frame, until it answers true. `doing` is read only when it gives up.
    void Persist(const std::string& doing, float seconds, const std::function<bool()>& attempt);
    void Operate(const std::string& doing, bool (Gestures::*gesture)() const);

    /// `plan` is asked anew from time to time, because things move. It answers a route, which may be empty.
    void Walk(const std::string& doing, float seconds, const std::function<std::vector<Vec2>()>& plan);

    /// One frame's worth of each. They answer whether they have arrived.
    bool Follow(std::vector<Vec2>& route);
    bool TurnTo(const Vec3& direction);

    Engine& _engine;
    float _frameSeconds;
};

}  // namespace quendrel
