#pragma once

#include <string_view>
#include <vector>

#include "engine/data/DataNode.h"
#include "engine/scene/Layer.h"

namespace quendrel {

/// The layers' names, and which of them meet: a map from each name to the layers that it passes through.
class Layers {
public:
    explicit Layers(DataNode table);

    Layer Named(const DataNode& name) const { return {static_cast<int>(name.Choice(_names))}; }
    LayerMask CollidingWith(Layer layer) const { return ~_passesThrough[static_cast<std::size_t>(layer.index)]; }

private:
    DataNode _table;
    std::vector<std::string_view> _names;
    std::vector<LayerMask> _passesThrough;
};

}  // namespace quendrel
