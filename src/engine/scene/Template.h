#pragma once

#include "engine/data/DataNode.h"
#include "engine/scene/ObjectCloner.h"

namespace quendrel {

/// The object that `name` stands for: a file in templates/, or, when it begins with '.' or '/', one in the scene.
SceneObject& ResolveTemplate(const DataNode& name, const Reader& reader);

/// An object to make copies of, with a `T` on its top. One that comes from a file never comes to life itself.
template <class T = SceneObject>
class Template {
public:
    Template() = default;
    explicit Template(Ref<T> original) : _original(original) {}

    T& Instantiate(const Placement& placement = {}) const {
        return static_cast<T&>(ObjectCloner::Clone(Object(), *_original, placement));
    }

    explicit operator bool() const { return static_cast<bool>(_original); }
    bool operator==(const Template& other) const { return _original.Get() == other._original.Get(); }

    /// The original, to look at.
    const T* operator->() const { return &*_original; }
    const SceneObject& Object() const {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return *_original;
        } else {
            return _original->Object();
        }
    }

    void Read(const DataNode& node, const Reader& reader) {
        _original = nullptr;
        if (node.IsNull()) return;
        if constexpr (std::is_same_v<T, SceneObject>) {
            _original = ResolveTemplate(node, reader);
        } else {
            _original = ResolveTemplate(node, reader).Get<T>();
            if (!_original) node.Expected("a template with a " + std::string(TypeName<T>()));
        }
    }

    void Relink(const CloneMap& copies) {
        const auto copy = copies.find(_original.Get());
        if (copy != copies.end()) _original = static_cast<T*>(copy->second);
    }

private:
    Ref<T> _original;
};

}  // namespace quendrel
