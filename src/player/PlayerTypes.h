/*
 * Declares the one call that adds the player's types to a registry.
 */
#pragma once

namespace quendrel {

class Registry;

void RegisterPlayerTypes(Registry& registry);

}  // namespace quendrel
