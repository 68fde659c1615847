/*
 * Registers the refusal flag and its setter under string names, so both can be reached through the
 * schema.
 */
#include "shop/npc/CreepyLadyBoolTracker.h"

#include "engine/data/Schema.h"

namespace quendrel {

void CreepyLadyBoolTracker::Describe(Schema<CreepyLadyBoolTracker>& schema) {
    schema.Field("_playerRejectedOrder", &CreepyLadyBoolTracker::_playerRejectedOrder);
    schema.Operation("SetPlayerRejectedOrder", &CreepyLadyBoolTracker::SetPlayerRejectedOrder);
}

}  // namespace quendrel
