/*
 * Splits a path at its '#' and looks up the object from the one being read.
 */
#include "engine/scene/ObjectPath.h"

namespace quendrel {

PathTarget::PathTarget(const DataNode& path, const Reader& reader) {
    if (!reader.object) path.Fail("an asset cannot refer to an object of a scene");
    const std::string_view text = path.Text();
    const std::size_t hash = text.find('#');
    // `nickname` is a view into the node's text, so the node must outlive this target.
    if (hash != std::string_view::npos) nickname = text.substr(hash + 1);
    object = reader.object->Find(text.substr(0, hash)).Get();
    if (!object) path.Expected("a path from " + reader.object->Label() + " to exactly one object");
}

}  // namespace quendrel
