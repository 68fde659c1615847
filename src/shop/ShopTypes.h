/*
 * Declares the function by which the shop's types enter a Registry.
 */
#pragma once

namespace quendrel {

class Registry;

void RegisterShopTypes(Registry& registry);

}  // namespace quendrel
