/*
 * Wraps small coroutines around an action and starts them on a component, either the caller's or a
 * shared one made on demand. The returned handle is what later stops or replaces the routine.
 */
#include "player/util/CoroutineUtils.h"

#include "engine/data/Schema.h"
#include "engine/scene/Scene.h"

namespace quendrel {

RoutineHandle CoroutineUtils::InvokeDelayed(Component& parent, Action action, float delay) {
    if (delay >= MIN_INVOKE_DELAY) return parent.StartRoutine(C_InvokeDelayed(parent, std::move(action), delay));
    action();
    return {};
}

RoutineHandle CoroutineUtils::InvokeDelayedGlobal(Services& services, Action action, float delay) {
    // Tested here as well, so that an action run at once does not create the shared component.
    if (delay >= MIN_INVOKE_DELAY) return InvokeDelayed(GlobalBehaviour(services), std::move(action), delay);
    action();
    return {};
}

RoutineHandle CoroutineUtils::InvokeNextFrame(Component& parent, Action action) {
    return parent.StartRoutine(C_InvokeOneFrameLater(std::move(action)));
}

RoutineHandle CoroutineUtils::InvokeLooped(Component& parent, Action action, float duration) {
    return parent.StartRoutine(C_LoopAction(parent, std::move(action), duration));
}

RoutineHandle CoroutineUtils::StartGlobalCoroutine(Services& services, Routine routine) {
    return GlobalBehaviour(services).StartRoutine(std::move(routine));
}

void CoroutineUtils::StopGlobalCoroutine(Services& services, RoutineHandle& handle) {
    // An empty handle has nothing to stop, and should not create the shared component either.
    if (handle) StopCoroutine(GlobalBehaviour(services), handle);
}

// The caller's handle is emptied before the routine is stopped.
void CoroutineUtils::StopCoroutine(Component&, RoutineHandle& handle) { std::exchange(handle, {}).Stop(); }

void CoroutineUtils::StartAndReplaceCoroutine(Component& parent, Routine routine, RoutineHandle& handle) {
    StopCoroutine(parent, handle);
    handle = parent.StartRoutine(std::move(routine));
}

Component& CoroutineUtils::GlobalBehaviour(Services& services) {
    if (!s_GlobalSceneComponent) {
        s_GlobalSceneComponent =
            services.Use<Scene>().Root().AddChild("GlobalSceneComponent").Add<GlobalSceneComponent>();
    }
    return *s_GlobalSceneComponent;
}

// With a delay of 0.05 and frames of 0.02 s, the remainder goes 0.03, 0.01, -0.01, so the action
// runs after three waits. `parent` is held by reference and must outlive them.
Routine CoroutineUtils::C_InvokeDelayed(const Component& parent, Action action, float delay) {
    while (delay > 0.0f) {
        delay -= parent.DeltaTime();
        co_await NextFrame();
    }
    action();
}

Routine CoroutineUtils::C_InvokeOneFrameLater(Action action) {
    co_await NextFrame();
    action();
}

Routine CoroutineUtils::C_LoopAction(const Component& parent, Action action, float duration) {
    // A duration of 0.05 at 0.02 s a frame runs the action three times; zero or less never runs
    // it.
    while (duration > 0.0f) {
        duration -= parent.DeltaTime();
        action();
        co_await NextFrame();
    }
}

}  // namespace quendrel
