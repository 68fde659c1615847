/*
 * Turns the layer table into indices and bit masks: a name's place in the table is its index and
 * its bit.
 */
#include "engine/scene/Layers.h"

#include "engine/core/Services.h"
#include "engine/data/TypeInfo.h"

namespace quendrel {

Layers::Layers(DataNode table) : _table(std::move(table)) {
    // The names are views into the text that `_table` holds, so the table has to stay as long as
    // they do. All are gathered before the next loop, because a layer may list one that comes
    // after it.
    for (const DataEntry& entry : _table.Entries()) _names.emplace_back(entry.key.Text());
    if (_names.empty() || _names.size() > 31) _table.Fail("expected from 1 to 31 layers");
    _passesThrough.resize(_names.size());
    for (const auto& [name, others] : _table.Entries()) {
        for (const DataNode& other : others.Items()) {
            _passesThrough[name.Choice(_names)].bits |= LayerMask::Of(Named(other)).bits;
            // Passing through is mutual, though written once. If layer 2 lists layer 0, entry 2
            // gains bit 0 and entry 0 gains bit 2.
            _passesThrough[other.Choice(_names)].bits |= LayerMask::Of(Named(name)).bits;
        }
    }
}

void Layer::Read(const DataNode& node, const Reader& reader) { *this = reader.services.Use<Layers>().Named(node); }

void LayerMask::Read(const DataNode& node, const Reader& reader) {
    // An empty list leaves a mask that contains no layer.
    bits = 0;
    for (const DataNode& name : node.Items()) bits |= Of(reader.services.Use<Layers>().Named(name)).bits;
}

}  // namespace quendrel
