/*
 * Aims the character's HeadTracker at the player's camera, or clears its target.
 */
#include "shop/dialogue/FindPlayerAndSetLookAtTarget.h"

#include "engine/animation/HeadTracker.h"
#include "engine/data/Schema.h"
#include "engine/render/Camera.h"
#include "player/movement/Player.h"

namespace quendrel {

void FindPlayerAndSetLookAtTarget::Describe(Schema<FindPlayerAndSetLookAtTarget>& schema) {
    schema.Operation("EnableLookAtPlayer", &FindPlayerAndSetLookAtTarget::EnableLookAtPlayer);
    schema.Needs<HeadTracker>();
}

void FindPlayerAndSetLookAtTarget::EnableLookAtPlayer(bool value) {
    // Switching on reads Player::Instance, which must be set by then; switching off never touches
    // the player.
    _lookAnimator->target = value ? &Player::Instance->GetPlayerCamera()->Object() : nullptr;
}

void FindPlayerAndSetLookAtTarget::OnCreate() { _lookAnimator = Get<HeadTracker>(); }

}  // namespace quendrel
