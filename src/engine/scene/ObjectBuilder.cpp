/*
 * Builds a tree of objects from data in two stages. `ObjectText` first resolves templates and
 * includes, then `Shape` makes the objects and attaches their components, noting each one's fields
 * in `_unread`. `ReadFields` comes last, when the whole tree stands and paths can be followed.
 */
#include "engine/scene/ObjectBuilder.h"

#include "engine/data/Registry.h"
#include "engine/scene/ObjectText.h"

namespace quendrel {

void ObjectBuilder::BuildInto(SceneObject& parent, const DataNode& objects) {
    const std::size_t countBefore = parent._children.size();
    try {
        for (const DataNode& text : ObjectText(_services.Use<DataFiles>()).ExpandList(objects)) {
            Shape(MakeChild(parent), text);
        }
        ReadFields();
    } catch (...) {
        // Drops just the children added here; those that `parent` had before stay.
        parent._children.resize(countBefore);
        throw;
    }
}

void ObjectBuilder::Build(SceneObject& object, const DataNode& text) {
    Shape(object, ObjectText(_services.Use<DataFiles>()).Expand(text));
    ReadFields();
}

SceneObject& ObjectBuilder::MakeChild(SceneObject& parent) const {
    SceneObject& child = parent.Adopt(std::make_unique<SceneObject>(_services, ""));
    // The parent's layer is only a default, which a `layer` entry replaces in `Shape`.
    child._layer = parent._layer;
    return child;
}

void ObjectBuilder::Shape(SceneObject& object, const DataNode& text) {
    Pose pose;
    for (const DataEntry& entry : text.Entries()) {
        const std::string& key = entry.key.Text();
        const DataNode& value = entry.value;
        if (key == "name") {
            value.Read(object._name);
        } else if (key == "active") {
            value.Read(object._isActiveSelf);
        } else if (key == "tag") {
            value.Read(object._tag);
        } else if (key == "layer") {
            object._layer.Read(value, Reader{_services});
        } else if (key == "position") {
            value.Read(pose.position);
        } else if (key == "rotation") {
            value.Read(pose.rotation);
        } else if (key == "scale") {
            // A single number scales all axes alike: 2 becomes (2, 2, 2).
            pose.scale = value.IsScalar() ? Vec3(value.As<float>()) : value.As<Vec3>();
        } else if (key != "children") {
            AddComponent(object, entry);
        }
    }
    // Set once from the collected parts; a part that the data leaves out keeps the default of
    // `Pose`.
    object.SetLocalPose(pose);
    // Children wait until all other entries are read, so that they inherit this object's final
    // layer wherever `layer` stands in the text.
    if (const DataNode* children = text.Find("children")) {
        for (const DataNode& child : children->Items()) Shape(MakeChild(object), child);
    }
}

void ObjectBuilder::AddComponent(SceneObject& object, const DataEntry& entry) {
    const std::string& key = entry.key.Text();
    const std::size_t hash = key.find('#');
    // For `BoxCollider#kept` the hash is at 11: the type is `BoxCollider` and the nickname `kept`.
    // Without a '#', `substr` takes the whole key.
    const TypeInfo* type = _services.Use<Registry>().Find(std::string_view(key).substr(0, hash));
    if (!type || !type->isComponent) {
        entry.key.Expected(
            "a component, or one of name, template, active, tag, layer, position, rotation, scale, children");
    }
    Component& component = object.Attach(*type);
    if (hash != std::string::npos) component._nickname = key.substr(hash + 1);
    if (const DataNode* enabled = entry.value.Find("enabled")) enabled->Read(component._isEnabled);
    // Blames the component's own line for what is missing from it.
    _unread.push_back({&component, entry.key.WithEntries(entry.value.Entries())});
}

void ObjectBuilder::ReadFields() const {
    for (const auto& [component, fields] : _unread) {
        const Reader reader{_services, &component->Object()};
        // The cast to `void*` gives the address of the complete object, which may differ from that
        // of its `Component` part.
        component->Type().ReadFields(dynamic_cast<void*>(component), fields, reader, "enabled");
    }
    // A second pass, so that a check runs only after every component has its fields.
    for (const auto& [component, fields] : _unread) component->Type().RunChecks(dynamic_cast<void*>(component), fields);
}

}  // namespace quendrel
