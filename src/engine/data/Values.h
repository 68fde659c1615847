/*
 * Reads a value of any supported type from a node, and redirects its references after a clone.
 * Both `ReadValue` and `RelinkValue` pick one branch at compile time by the shape of the type, and
 * call themselves for what optionals, vectors and maps hold. `kValueType` packs the two into plain
 * function pointers for `TypeInfo`, whose methods in turn serve the records nested in a value.
 */
#pragma once

#include <map>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/core/Services.h"
#include "engine/data/AssetLibrary.h"
#include "engine/data/DataNode.h"
#include "engine/data/TypeInfo.h"
#include "engine/scene/ObjectPath.h"

// How each kind of field is read from data, and how it follows a clone. A type of any other shape takes part
// through members of its own: `Read(node, reader)` and, if it holds references, `Relink(copies)`.
namespace quendrel {

// True when `T` is made from the template `Of`: `kIsA<std::vector<int>, std::vector>` holds,
// `kIsA<int, std::vector>` does not.
template <class T, template <class...> class Of>
inline constexpr bool kIsA = false;
template <template <class...> class Of, class... Args>
inline constexpr bool kIsA<Of<Args...>, Of> = true;

template <class T>
void ReadReference(Ref<T>& value, const DataNode& node, const Reader& reader) {
    if (node.IsNull()) {
        value = nullptr;
    } else if constexpr (std::is_base_of_v<DataAsset, T>) {
        // A field may refer to a const asset, but the library is asked for the plain type.
        value = reader.services.Use<AssetLibrary>().Load<std::remove_const_t<T>>(node);
    } else {
        value = ResolvePath<T>(node, reader);
    }
}

template <class T>
void ReadValue(T& value, const DataNode& node, const Reader& reader) {
    // The order of the branches matters: the first that fits wins, so a type that `DataNode` reads
    // directly never reaches the later ones.
    if constexpr (requires { node.Read(value); }) {
        node.Read(value);
    } else if constexpr (std::is_enum_v<T>) {
        // The index becomes the value, so the names must stand in the order of enumerators that
        // count from 0: the third name gives 2.
        value = static_cast<T>(node.Choice(kEnumNames<T>));
    } else if constexpr (requires { value.Read(node, reader); }) {
        value.Read(node, reader);
    } else if constexpr (kIsA<T, Ref>) {
        ReadReference(value, node, reader);
    } else if constexpr (kIsA<T, std::optional>) {
        value.reset();
        if (!node.IsNull()) ReadValue(value.emplace(), node, reader);
    } else if constexpr (kIsA<T, std::vector>) {
        // Starts from fresh items, so nothing of an earlier value remains; a null gives an empty
        // vector.
        value = T(node.Items().size());
        for (std::size_t index = 0; auto& item : value) {
            // A null is a valid empty reference in a field of its own, but not as an item of a
            // list.
            if (kIsA<typename T::value_type, Ref> && node.Items()[index].IsNull())
                node.Fail("expected no gap in the list");
            ReadValue(item, node.Items()[index++], reader);
        }
    } else if constexpr (kIsA<T, std::map>) {
        value.clear();
        for (const DataEntry& entry : node.Entries()) ReadValue(value[entry.key.Text()], entry.value, reader);
    } else {
        // A plain record is checked as soon as its own fields are read.
        TypeOf<T>().ReadFields(&value, node, reader);
        TypeOf<T>().RunChecks(&value, node);
    }
}

/// Points what referred into the original at its copy; references to anything else stay.
template <class T>
void RelinkValue(T& value, const CloneMap& copies) {
    if constexpr (requires { value.Relink(copies); }) {
        value.Relink(copies);
    } else if constexpr (kIsA<T, Ref>) {
        // The map is keyed by `Trackable`, so the pointer is converted before the lookup and the
        // copy is cast back to the type of the reference.
        const auto copy = copies.find(dynamic_cast<const Trackable*>(value.Get()));
        if (copy != copies.end()) value = Ref<Trackable>(copy->second).As<std::remove_reference_t<decltype(*value)>>();
    } else if constexpr (kIsA<T, std::optional>) {
        if (value) RelinkValue(*value, copies);
    } else if constexpr (kIsA<T, std::vector>) {
        for (auto& item : value) RelinkValue(item, copies);
    } else if constexpr (kIsA<T, std::map>) {
        for (auto& entry : value) RelinkValue(entry.second, copies);
    } else if constexpr (requires { &T::Describe; }) {
        // Copying a record onto itself leaves its values alone and relinks each field in place.
        TypeOf<T>().CopyFields(&value, &value, copies);
    }
}

template <class T>
inline constexpr ValueType kValueType{
    [](void* value, const DataNode& node, const Reader& reader) { ReadValue(*static_cast<T*>(value), node, reader); },
    [](const void* from, void* to, const CloneMap& copies) {
        // Assigns first, so that `to` holds the original's references, then redirects those that
        // have a copy.
        RelinkValue(*static_cast<T*>(to) = *static_cast<const T*>(from), copies);
    },
};

}  // namespace quendrel
