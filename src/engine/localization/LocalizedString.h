#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/data/Described.h"

namespace quendrel {

class Localization;

/// A key of the string tables, looked up each time it is used.
class LocalizedString {
public:
    explicit operator bool() const { return !_key.empty(); }

    /// Empty while no key is set.
    std::string Resolve() const;

    /// Calls `onChanged` after every change of locale, for as long as `owner` lives. Never while no key is set.
    void Watch(const Trackable& owner, Action onChanged) const;

    void Read(const DataNode& node, const Reader& reader);

private:
    std::string _key;
    Ref<Localization> _localization;
};

}  // namespace quendrel
