#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace quendrel {

class AutomaticSlidingDoor;
class InteractableDialogue;
class Risa;

/// Plays by itself from its start step: out of black Risa explains the job, the lift opens, and she walks ahead.
class SceneEvent_Lift final : public Component {
public:
    static void Describe(Schema<SceneEvent_Lift>& schema);

    void PlayerLookAtRisa();

private:
    void OnStart() override;

    void HoldPlayer();
    void StartConversation();
    void RisaInteractableDialogue_OnDialogueEnded();
    void OpenLift();
    void SendRisaAhead();

    Ref<Risa> _risa;
    Ref<SceneObject> _targetToLookAtOnStart;
    Ref<InteractableDialogue> _risaInteractableDialogue;
    Ref<SceneObject> _risaHead;
    std::string _risaDialogue;
    Ref<SceneObject> _targetToLookAtOnEnd;
    Ref<AutomaticSlidingDoor> _automaticSlidingDoor;
    Ref<SceneObject> _risaMovePoint1;
    Ref<SceneObject> _risaLookPoint1;
    std::string _risaDialogue2;
};

}  // namespace quendrel
