/*
 * Takes a component through its life and starts its timed work. `FollowState` compares what the
 * object and the flags ask for now with what was last done, then runs the callbacks and fills the
 * scene's queues to close the gap; `SetEnabled` goes through it. Delays and tweens go to `Tweens`
 * with this component as their owner, while routines go to `Routines` and need an active object.
 */
#include "engine/scene/Component.h"

#include "engine/core/Clock.h"
#include "engine/core/Routines.h"
#include "engine/core/Tweens.h"
#include "engine/data/TypeInfo.h"
#include "engine/scene/Scene.h"

namespace quendrel {

std::string Component::Label() const { return fmt::format("{} on {}", _type->name, _object->Label()); }

void Component::SetEnabled(bool enabled) {
    // Before creation only the flag changes; `FollowState` takes it into account once the
    // component comes to life.
    if (std::exchange(_isEnabled, enabled) != enabled && _isCreated) FollowState();
}

float Component::DeltaTime() const { return Use<Clock>().Delta(); }

double Component::Time() const { return Use<Clock>().Now(); }

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_object->IsActive()) {
        Log::Warning(*this, "A routine cannot start on an inactive object");
        return {};
    }
    // Lets `FollowState` skip `StopAll` for components that never started a routine.
    _hasRoutines = true;
    return Use<Routines>().Start(*this, std::move(routine));
}

Tween Component::After(float seconds, Action action) {
    // A delay is a tween that sets nothing: only its completion matters.
    return Use<Tweens>().Start(*this, *this, seconds, {}).OnComplete(std::move(action));
}

Tween Component::AfterUnscaled(float seconds, Action action) { return After(seconds, std::move(action)).Unscaled(); }

Tween Component::TweenValue(const Trackable& target, float from, float to, float seconds,
                            std::function<void(float)> set) {
    return Use<Tweens>().Start(*this, target, seconds,
                               [from, to, set = std::move(set)](float t) { set(glm::mix(from, to, t)); });
}

Tween Component::TweenPosition(SceneObject& target, const Vec3& to, float seconds) {
    // The setter keeps a plain reference to `target`, which relies on the tween ending with its
    // target.
    return Use<Tweens>().Start(*this, target, seconds, [&target, from = target.Position(), to](float t) {
        target.SetPosition(glm::mix(from, to, t));
    });
}

Tween Component::TweenRotation(SceneObject& target, const Quat& to, float seconds) {
    return Use<Tweens>().Start(*this, target, seconds, [&target, from = target.Rotation(), to](float t) {
        target.SetRotation(Slerp(from, to, t));
    });
}

Tween Component::TweenLocalScale(SceneObject& target, const Vec3& to, float seconds) {
    return Use<Tweens>().Start(*this, target, seconds, [&target, from = target.LocalScale(), to](float t) {
        target.SetLocalScale(glm::mix(from, to, t));
    });
}

void Component::FollowState() {
    // Asked anew at each step, because `OnCreate` may itself deactivate or destroy the object.
    const auto isAwake = [this] { return _object->IsActive() && !_isDestroyed; };
    // Being disabled does not hold back `OnCreate`, only `OnEnable` and the start.
    if (isAwake() && !std::exchange(_isCreated, true)) Run(&Component::OnCreate);
    if (!isAwake() && std::exchange(_hasRoutines, false)) Use<Routines>().StopAll(*this);

    const bool shouldRun = isAwake() && _isEnabled;
    // The flag changes before the callback runs. If `OnEnable` calls `SetEnabled(false)`, the
    // nested call sees a running component and runs `OnDisable`.
    if (std::exchange(_isRunning, shouldRun) == shouldRun) return;
    if (shouldRun && _isStarted) Use<Scene>().QueueResume(*this);
    if (shouldRun && !_isStarted) Use<Scene>().QueueStart(*this);
    Run(shouldRun ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Run(void (Component::*callback)()) {
    Guarded(*this, [this, callback] { (this->*callback)(); });
}

SceneObject& Component::SceneRoot() const { return Use<Scene>().Root(); }

}  // namespace quendrel
