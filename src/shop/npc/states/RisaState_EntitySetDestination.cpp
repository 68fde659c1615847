/*
 * Walks Risa to a set point, turns her to an optional look-at point, and then goes idle.
 */
#include "shop/npc/states/RisaState_EntitySetDestination.h"

#include "engine/navigation/PathAgent.h"
#include "shop/npc/Risa.h"
#include "shop/npc/TurnToFace.h"

namespace quendrel {

void RisaState_EntitySetDestination::Enter() {
    const Ref<SceneObject>& destination = _risa._followerEntityDestination;
    // Following widens this distance to 2 metres, and without the reset she would stop that far
    // short.
    _risa._agent->endReachedDistance = _risa._ownEndReachedDistance;
    _risa._agent->SetTarget(destination);
    if (destination) Log::Info("{}", destination->Label());
}

void RisaState_EntitySetDestination::Update(float seconds) {
    RisaState::Update(seconds);
    if (!_risa._agent->HasReachedDestination()) return;
    const Ref<SceneObject>& lookAt = _risa._followerEntityLookAtRotation;
    if (lookAt && !TurnToFace(_risa.Object(), lookAt->Position(), seconds)) return;
    Log::Info("reachedDestination");
    _stateMachine.ChangeState(*_risa._risaStateIdle);
}

// Aims the agent at the spot where she stands, so that a walk cut short doesn't carry on into the
// next state.
void RisaState_EntitySetDestination::Exit() { _risa._agent->SetDestination(_risa.Position()); }

}  // namespace quendrel
