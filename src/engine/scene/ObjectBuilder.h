#pragma once

#include <vector>

#include "engine/data/DataNode.h"
#include "engine/scene/Component.h"

namespace quendrel {

/// Turns data into objects that are not yet alive. The whole tree is made before any field is read,
/// so a reference may point at something further down the file.
class ObjectBuilder {
public:
    explicit ObjectBuilder(Services& services) : _services(services) {}

    /// Adds a list of objects to `parent`; none of them if one is refused.
    void BuildInto(SceneObject& parent, const DataNode& objects);

    /// Makes `object` what the one object of a template file says.
    void Build(SceneObject& object, const DataNode& text);

private:
    struct Unread {
        Component* component;
        DataNode fields;
    };

    SceneObject& MakeChild(SceneObject& parent) const;
    void Shape(SceneObject& object, const DataNode& text);
    void AddComponent(SceneObject& object, const DataEntry& entry);
    void ReadFields() const;

    Services& _services;
    std::vector<Unread> _unread;
};

}  // namespace quendrel
