/*
 * Compares the tag of whatever enters the object's collider with a tag from the scene data, and
 * hands a match on to Risa.
 */
#include "shop/npc/RisaTriggerToChangeState.h"

#include "engine/data/Schema.h"
#include "engine/physics/Collider.h"
#include "shop/npc/Risa.h"

namespace quendrel {

void RisaTriggerToChangeState::Describe(Schema<RisaTriggerToChangeState>& schema) {
    schema.Field("_triggerTagName", &RisaTriggerToChangeState::_triggerTagName);
    schema.Field("_risa", &RisaTriggerToChangeState::_risa).Required();
    schema.Needs<Collider>();
}

void RisaTriggerToChangeState::OnTriggerEnter(Collider& other) {
    // A body with any other tag is ignored.
    if (other.Object().Tag() == _triggerTagName) _risa->FollowPlayer();
}

}  // namespace quendrel
