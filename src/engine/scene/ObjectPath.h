#pragma once

#include "engine/data/DataNode.h"
#include "engine/data/TypeInfo.h"
#include "engine/scene/Component.h"

namespace quendrel {

/// The object that a path in data leads to, and the nickname after its '#', if any.
struct PathTarget {
    PathTarget(const DataNode& path, const Reader& reader);

    SceneObject* object = nullptr;
    std::string_view nickname;
};

/// The object at `path`, or its component of type `T`.
template <class T>
Ref<T> ResolvePath(const DataNode& path, const Reader& reader) {
    const PathTarget target(path, reader);
    if constexpr (std::is_same_v<T, SceneObject>) {
        return target.object;
    } else {
        for (const auto& component : target.object->Components()) {
            auto* found = dynamic_cast<T*>(component.get());
            if (found && (target.nickname.empty() || component->Nickname() == target.nickname)) {
                return {*found, component->GetLifetime()};
            }
        }
        path.Expected("an object with a " + std::string(TypeName<T>()));
    }
}

}  // namespace quendrel
