#pragma once

#include <string>

#include "engine/physics/IContactListener.h"
#include "shop/npc/Customer.h"

namespace quendrel {

class AudioClip;
class EntranceDoor;
class FeedbackPlayer;
class InteractReceiver;
class Light;
class TaskSO;

/// Fires once, when the player walks into its trigger: the lady runs in from the dark and asks for the last cup.
/// Served, she becomes an ordinary customer; refused, she leaves.
class CreepyLadyJumpscareTrigger final : public Component, public IContactListener {
public:
    static void Describe(Schema<CreepyLadyJumpscareTrigger>& schema);

    void OnTriggerEnter(Collider& other) override;

    /// For the second trigger, which the player crosses on the way back to the counter.
    void TriggerCreepyLadyToMoveToCounter();

private:
    void SpawnLady();
    void Scare();
    void HoldPlayer();
    void LightHerFace();
    void StartConversation();
    void CreepyLady_OnDialogueEnded();
    void RestoreDoorAfter(float seconds);
    bool WasRefused() const;

    Template<Customer> _creepyLadyCustomer;
    Ref<SceneObject> _positionToSpawnCreepyLady;
    Ref<SceneObject> _positionToJumpscare;
    Ref<EntranceDoor> _entranceDoor;
    Asset<TaskSO> _taskFlipSign;
    Ref<SceneObject> _wallToBlockPlayer;
    Ref<FeedbackPlayer> _miniJumpscareFeedback;
    Asset<AudioClip> _jumpscareClip;
    Ref<Collider> _triggerToMoveCreepyLady;
    std::string _creepyLadyJumpscareDialogue;
    Ref<Collider> _playerBlockerToDisableAfterDialogueEnded;
    Ref<InteractReceiver> _entranceSign;

    Ref<Customer> _spawnedCreepyLadyCustomer;
    Ref<Light> _characterLightSource;
    Ref<InteractableDialogue> _spawnedCreepyLadyCustomerInteractable;
};

}  // namespace quendrel
