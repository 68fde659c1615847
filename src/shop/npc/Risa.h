#pragma once

#include "engine/scene/Component.h"
#include "shop/dialogue/ITalkingHead.h"
#include "shop/npc/RisaState.h"

namespace quendrel {

class InteractableDialogue;
class PathAgent;

/// The companion. She stands, walks where she is sent, or follows the player, and after a conversation goes back
/// to what she was doing.
class Risa final : public Component, public ITalkingHead {
public:
    static void Describe(Schema<Risa>& schema);

    void StartTalking() override;
    void StopTalking() override;
    void DisableTalkingHeadOnce() override { _disableTalkingHeadOnce = true; }

    void FollowPlayer() { _risaStateMachine.ChangeState(*_risaStateEntityFollowing); }

    /// `lookAt` may be empty.
    void WalkTo(Ref<SceneObject> destination, Ref<SceneObject> lookAt);

    RisaStateMachine _risaStateMachine;
    bool _isTalkingFromEvent = false;  ///< A scripted event decides what she does after the conversation.

private:
    friend class RisaState_EntityFollowing;
    friend class RisaState_EntitySetDestination;

    void OnCreate() override;
    void OnStart() override { _risaStateMachine.Initialize(*_risaStateIdle); }
    void OnFrame() override { _risaStateMachine.GetCurrentState()->Update(DeltaTime()); }

    void InteractableDialogue_OnDialogueEnded();

    Ref<SceneObject> _followerEntityDestination;
    Ref<SceneObject> _followerEntityLookAtRotation;

    Ref<InteractableDialogue> _interactableDialogue;
    Ref<PathAgent> _agent;
    float _ownEndReachedDistance = 0.0f;  ///< The agent's, before following widens it.
    RisaState* _risaStateIdle = nullptr;
    RisaState* _risaStateTalking = nullptr;
    RisaState* _risaStateEntitySetDestination = nullptr;
    RisaState* _risaStateEntityFollowing = nullptr;
    RisaState* _risaStateBeforeTalking = nullptr;
    bool _disableTalkingHeadOnce = false;
};

}  // namespace quendrel
