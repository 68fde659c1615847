#include "engine/ui/UiParts.h"

#include "engine/data/Schema.h"

namespace quendrel {
namespace {

/// Compares types by their address, which is far cheaper than a dynamic cast.
template <class T>
void Keep(const Component& component, const T*& part) {
    if (&component.Type() == &TypeOf<T>()) part = static_cast<const T*>(&component);
}

}  // namespace

UiParts::UiParts(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (!component->IsEnabled()) continue;
        Keep(*component, canvas);
        Keep(*component, rect);
        Keep(*component, group);
        Keep(*component, stack);
        Keep(*component, image);
        Keep(*component, text);
    }
}

}  // namespace quendrel
