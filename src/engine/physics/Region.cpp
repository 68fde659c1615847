/*
 * Reads a box from a list of exactly two corners and sorts them axis by axis, so any pair of
 * opposite corners will do.
 */
#include "engine/physics/Region.h"

#include "engine/data/DataNode.h"

namespace quendrel {

void Region::Read(const DataNode& node, const Reader& /*reader*/) {
    if (!node.IsList() || node.Items().size() != 2) node.Expected("two opposite corners");
    const auto first = node.Items()[0].As<Vec3>();
    const auto second = node.Items()[1].As<Vec3>();
    *this = {glm::min(first, second), glm::max(first, second)};
}

}  // namespace quendrel
