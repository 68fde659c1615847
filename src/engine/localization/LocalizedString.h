#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/data/Described.h"

namespace quendrel {

class Localization;

/// A key of the string tables, looked up each time it is used.
class LocalizedString {
public:
    explicit operator bool() const { return !_key.empty(); }

    /// Empty while no key is set.
    std::string Resolve() const;

    void Read(const DataNode& node, const Reader& reader);

private:
    std::string _key;
    Ref<const Localization> _localization;
};

}  // namespace quendrel
