/*
 * Moves the companion between idling, talking, walking and following. The dialogue calls
 * StartTalking and StopTalking around her lines, and the state she was in beforehand is remembered
 * at the first line and restored when the conversation ends. While a scripted event is in charge,
 * nothing is remembered or restored, so she is left idle after her last line.
 */
#include "shop/npc/Risa.h"

#include <utility>

#include "engine/data/Schema.h"
#include "engine/navigation/PathAgent.h"
#include "shop/dialogue/InteractableDialogue.h"
#include "shop/npc/states/RisaState_EntityFollowing.h"
#include "shop/npc/states/RisaState_EntitySetDestination.h"
#include "shop/npc/states/RisaState_Idle.h"
#include "shop/npc/states/RisaState_Talking.h"

namespace quendrel {

void Risa::Describe(Schema<Risa>& schema) {
    schema.Field("_followerEntityDestination", &Risa::_followerEntityDestination);
    schema.Field("_followerEntityLookAtRotation", &Risa::_followerEntityLookAtRotation);
    schema.Needs<PathAgent, InteractableDialogue>();
}

void Risa::StartTalking() {
    Log::Info("StartTalkingFromRisa");
    if (!_isTalkingFromEvent) {
        _interactableDialogue->OnDialogueEnded.Subscribe(this, &Risa::InteractableDialogue_OnDialogueEnded);
        // Remembered only if nothing is yet. StopTalking makes her idle between lines, so a second
        // line would otherwise overwrite, say, following with idle.
        if (!_risaStateBeforeTalking) _risaStateBeforeTalking = _risaStateMachine.GetCurrentState();
        Log::Info("{}", _risaStateBeforeTalking->Label());
    }
    if (!_disableTalkingHeadOnce) _risaStateMachine.ChangeState(*_risaStateTalking);
}

void Risa::StopTalking() {
    Log::Info("stopTalkingfromRisa");
    // StartTalking only reads the flag and this call clears it, so one request suppresses both
    // halves of a single line.
    if (!std::exchange(_disableTalkingHeadOnce, false)) _risaStateMachine.ChangeState(*_risaStateIdle);
}

void Risa::WalkTo(Ref<SceneObject> destination, Ref<SceneObject> lookAt) {
    // Both targets are stored before the change of state, so the walking state finds them when it
    // begins.
    _followerEntityDestination = destination;
    _followerEntityLookAtRotation = lookAt;
    _risaStateMachine.ChangeState(*_risaStateEntitySetDestination);
}

void Risa::OnCreate() {
    _interactableDialogue = Get<InteractableDialogue>();
    _agent = Get<PathAgent>();
    _ownEndReachedDistance = _agent->endReachedDistance;

    _risaStateIdle = &_risaStateMachine.Add<RisaState_Idle>(*this, "Idle");
    _risaStateTalking = &_risaStateMachine.Add<RisaState_Talking>(*this, "Talking");
    _risaStateEntitySetDestination = &_risaStateMachine.Add<RisaState_EntitySetDestination>(*this, "Walking");
    _risaStateEntityFollowing = &_risaStateMachine.Add<RisaState_EntityFollowing>(*this, "Walking");
}

// Runs once for each line that she has spoken.
void Risa::InteractableDialogue_OnDialogueEnded() {
    Log::Info("OnOnDialogueEnded");
    // The exchange hands the remembered state to the first call and null to the rest: after three
    // lines this runs three times but changes state once.
    if (RisaState* before = std::exchange(_risaStateBeforeTalking, nullptr)) _risaStateMachine.ChangeState(*before);
    _interactableDialogue->OnDialogueEnded.Unsubscribe(this, &Risa::InteractableDialogue_OnDialogueEnded);
}

}  // namespace quendrel
