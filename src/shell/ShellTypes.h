/*
 * Declares the one call that fills a registry with the shell's types.
 */
#pragma once

namespace quendrel {

class Registry;

void RegisterShellTypes(Registry& registry);

}  // namespace quendrel
