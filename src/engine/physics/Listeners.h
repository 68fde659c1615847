#pragma once

#include "engine/scene/Component.h"

namespace quendrel {

/// Calls `hear` on each running component of `object` that is a `Listener`.
template <class Listener, class... Args>
void TellListeners(const SceneObject& object, void (Listener::*hear)(Args&...), Args&... args) {
    for (const Ref<Listener>& listener : object.GetAll<Listener>()) {
        const auto& component = dynamic_cast<const Component&>(*listener);
        if (component.IsRunning()) Guarded(component, [&] { ((*listener).*hear)(args...); });
    }
}

}  // namespace quendrel
