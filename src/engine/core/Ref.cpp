/*
 * Words and logs the use of a dead or empty reference; the owner is null when it was destroyed
 * before the callback failed.
 */
#include "engine/core/Ref.h"

#include "engine/core/Log.h"

namespace quendrel {

DeadReference::DeadReference(std::string_view typeName, bool wasEverAlive)
    : std::logic_error(fmt::format("{} reference to {}", wasEverAlive ? "a dead" : "an empty", typeName)) {}

void ReportAbandonedCallback(const Trackable* owner, const DeadReference& cause) {
    Log::Error("{} used {}", owner ? owner->Label() : "A callback whose owner is gone", cause.what());
}

}  // namespace quendrel
