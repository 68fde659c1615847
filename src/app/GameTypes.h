#pragma once

#include <filesystem>

namespace quendrel {

class Registry;

/// Every component and asset that the game's data may name.
const Registry& GameTypes();

/// The data/ folder of the tree that this program was built in, wherever it is started from.
std::filesystem::path ShippedDataFolder();

}  // namespace quendrel
