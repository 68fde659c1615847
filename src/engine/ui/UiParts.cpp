#include "engine/ui/UiParts.h"

#include "engine/data/Schema.h"

namespace quendrel {
namespace {

template <class... T>
void Sort(const Component& component, const T*&... parts) {
    ((parts = &component.Type() == &TypeOf<T>() ? static_cast<const T*>(&component) : parts), ...);
}

}  // namespace

UiParts::UiParts(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (component->IsEnabled()) Sort(*component, canvas, rect, group, stack, image, text);
    }
}

}  // namespace quendrel
