/*
 * Turns the name of a template into the object to copy: a path is followed from where it is
 * written, while a file is looked up in the AssetLibrary and built only if it is not there yet.
 */
#include "engine/scene/Template.h"

#include "engine/data/AssetLibrary.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/ObjectPath.h"

namespace quendrel {
namespace {

// With no parent and no scene root above it, the object does not become active when it is woken.
struct TemplateFile final : DataAsset {
    std::unique_ptr<SceneObject> object;
};

}  // namespace

SceneObject& ResolveTemplate(const DataNode& name, const Reader& reader) {
    if (name.Text().starts_with('.') || name.Text().starts_with('/')) return *PathTarget(name, reader).object;

    auto& assets = reader.services.Use<AssetLibrary>();
    const std::string assetName = "templates/" + name.Text();
    if (const DataAsset* known = assets.Find(assetName)) {
        const auto* file = dynamic_cast<const TemplateFile*>(known);
        if (!file) name.Expected("the name of a template");
        return *file->object;
    }

    const DataNode& text = reader.services.Use<DataFiles>().Yaml("templates", name);
    auto file = std::make_unique<TemplateFile>();
    file->object = std::make_unique<SceneObject>(reader.services, name.Text());
    // Taken before `file` is moved away; the object itself stays where it is on the heap.
    SceneObject& object = *file->object;
    assets.Add(assetName, "Template", std::move(file), [&] { ObjectBuilder(reader.services).Build(object, text); });
    return object;
}

}  // namespace quendrel
