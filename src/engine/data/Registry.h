/*
 * Lets data find a described type by its name, once `Add` has entered it.
 */
#pragma once

#include <map>
#include <string_view>

#include "engine/data/Schema.h"

namespace quendrel {

/// The components and assets that data files may name.
class Registry {
public:
    template <class T>
    void Add() {
        static_assert(std::is_base_of_v<Trackable, T> && std::is_default_constructible_v<T>);
        // The first type under a name stays; adding it again changes nothing.
        _types.emplace(TypeName<T>(), &TypeOf<T>());
    }

    const TypeInfo* Find(std::string_view name) const {
        const auto found = _types.find(name);
        return found == _types.end() ? nullptr : found->second;
    }

private:
    std::map<std::string_view, const TypeInfo*> _types;
};

}  // namespace quendrel
