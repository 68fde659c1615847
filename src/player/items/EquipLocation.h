/*
 * Names the two hands and turns either into text, with "Unknown" for a value that EnumName leaves
 * without a name.
 */
#pragma once

#include <string_view>

#include "engine/core/Names.h"

namespace quendrel {

enum class EquipLocation { LeftHand, RightHand };

namespace EquipLocationExtensions {

constexpr std::string_view ToString(EquipLocation equipLocation) {
    const std::string_view name = EnumName(equipLocation);
    return name.empty() ? "Unknown" : name;
}

}  // namespace EquipLocationExtensions
}  // namespace quendrel
