#pragma once

#include "engine/scene/Component.h"

namespace quendrel {

/// Runs actions later, as routines in scaled time. The frame that starts one already counts towards its wait.
class CoroutineUtils {
public:
    /// Runs the routines that have no owner of their own. It is made on first use and goes with its scene.
    class GlobalSceneComponent final : public Component {};

    /// A shorter delay runs the action at once, and gives an empty handle.
    static constexpr float MIN_INVOKE_DELAY = 0.001f;

    static RoutineHandle InvokeDelayed(Component& parent, Action action, float delay);
    static RoutineHandle InvokeDelayedGlobal(Services& services, Action action, float delay);
    static RoutineHandle InvokeNextFrame(Component& parent, Action action);

    /// Now, and in every frame until the time is up.
    static RoutineHandle InvokeLooped(Component& parent, Action action, float duration);

    template <class M>
    static RoutineHandle InvokeDelayed(Component& parent, std::invocable<M&> auto action, M value, float delay) {
        return InvokeDelayed(parent, std::bind_front(std::move(action), std::move(value)), delay);
    }

    template <class M>
    static RoutineHandle InvokeNextFrame(Component& parent, std::invocable<M&> auto action, M value) {
        return InvokeNextFrame(parent, std::bind_front(std::move(action), std::move(value)));
    }

    static RoutineHandle StartGlobalCoroutine(Services& services, Routine routine);
    static void StopGlobalCoroutine(Services& services, RoutineHandle& handle);

    /// Empties the handle.
    static void StopCoroutine(Component& parent, RoutineHandle& handle);
    static void StartAndReplaceCoroutine(Component& parent, Routine routine, RoutineHandle& handle);

private:
    static Component& GlobalBehaviour(Services& services);

    static Routine C_InvokeDelayed(const Component& parent, Action action, float delay);
    static Routine C_InvokeOneFrameLater(Action action);
    static Routine C_LoopAction(const Component& parent, Action action, float duration);

    // An empty action and a missing parent are the caller's to avoid, so these have nothing to do.
    static void CheckNullAction(const Action&) {}
    template <class M>
    static void CheckNullAction(const std::function<void(M)>&) {}
    static void CheckNullParent(const Component&) {}

    static inline Ref<GlobalSceneComponent> s_GlobalSceneComponent;
};

}  // namespace quendrel
