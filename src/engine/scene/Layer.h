#pragma once

#include <cstdint>

#include "engine/data/Described.h"

namespace quendrel {

/// One of the layers of layers.yaml, written by name. Physics and cameras tell objects apart by it.
struct Layer {
    int index = 0;

    void Read(const DataNode& node, const Reader& reader);
    bool operator==(const Layer&) const = default;
};

/// Written as a list of layer names.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0U}; }
    static constexpr LayerMask Of(Layer layer) { return {1U << layer.index}; }

    constexpr bool Contains(Layer layer) const { return (bits & Of(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }

    void Read(const DataNode& node, const Reader& reader);
};

}  // namespace quendrel
