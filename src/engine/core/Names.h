#pragma once

#include <array>
#include <string_view>
#include <utility>

// The names of types and enumerators as the compiler spells them, so that data files and log lines
// use the very names of the code and no table has to be kept in step with it.
namespace quendrel {
namespace names {

inline constexpr int kMaxEnumerators = 32;

/// Cuts `Name` out of "... [with T = quendrel::Name]". A value that has no name is spelt as a cast.
constexpr std::string_view ArgumentOf(std::string_view signature) {
    signature = signature.substr(signature.find("= ") + 2);
    signature = signature.substr(0, signature.find_first_of(";]"));
    if (signature.starts_with('(') && signature.back() <= '9') return {};
    return signature.substr(signature.rfind(':') + 1);
}

template <auto Value>
constexpr std::string_view Enumerator() {
    return ArgumentOf(__PRETTY_FUNCTION__);
}

template <class E, int... Values>
constexpr auto Enumerators(std::integer_sequence<int, Values...>) {
    return std::array{Enumerator<static_cast<E>(Values)>()...};
}

}  // namespace names

template <class T>
constexpr std::string_view TypeName() {
    return names::ArgumentOf(__PRETTY_FUNCTION__);
}

/// Indexed by value, with an empty name in each gap.
template <class E>
inline constexpr auto kEnumNames = names::Enumerators<E>(std::make_integer_sequence<int, names::kMaxEnumerators>());

template <class E>
constexpr std::string_view EnumName(E value) {
    const auto index = static_cast<std::size_t>(value);
    return index < kEnumNames<E>.size() ? kEnumNames<E>[index] : std::string_view();
}

}  // namespace quendrel
