/*
 * Sets the state's animator bool on entry and clears it on exit; several states share "IsIdle", so
 * the old state's Exit must come before the new one's Enter.
 */
#include "shop/npc/CustomerState.h"

#include "engine/animation/Animator.h"
#include "shop/npc/Customer.h"

namespace quendrel {

void CustomerState::Enter() { _customer._animator->SetBool(_animName, true); }

void CustomerState::Exit() { _customer._animator->SetBool(_animName, false); }

}  // namespace quendrel
