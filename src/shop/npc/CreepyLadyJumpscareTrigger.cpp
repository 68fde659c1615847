/*
 * Runs a scripted scare from a single trigger contact. OnTriggerEnter prepares the door and the
 * wall, spawns the lady and starts four timers that scare, hold the player, light her face and
 * begin the conversation. When the conversation ends, the flag in her CreepyLadyBoolTracker picks
 * the branch: refused, she leaves at once; otherwise a second trigger is switched on, and
 * TriggerCreepyLadyToMoveToCounter sends her to the queue. Both branches finish by giving the door
 * its normal behaviour back. The later steps use the spawned lady without checking for her, so
 * SpawnLady has to come first.
 */
#include "shop/npc/CreepyLadyJumpscareTrigger.h"

#include "engine/audio/AudioClip.h"
#include "engine/data/Schema.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "player/camera/CameraLook.h"
#include "player/interaction/PlayerUI.h"
#include "player/movement/Player.h"
#include "player/movement/PlayerMovement.h"
#include "shell/audio/SoundManager.h"
#include "shop/dialogue/InteractableDialogue.h"
#include "shop/npc/CreepyLadyBoolTracker.h"
#include "shop/npc/CustomerManager.h"
#include "shop/tasks/TaskManager.h"
#include "shop/tasks/TaskSO.h"
#include "shop/world/EntranceDoor.h"

namespace quendrel {
namespace {

// Unscaled seconds from the moment the player walks in.
constexpr float kScareAt = 0.7f;
// Follows the sound by 0.07 seconds, so the scare has already begun when control is taken away.
constexpr float kHoldAt = 0.77f;
// The fade started here takes kLightSeconds, so it ends at 5.0 + 1.5 = 6.5, half a second before
// she speaks at 7.0.
constexpr float kLightAt = 5.0f;
constexpr float kSpeakAt = 7.0f;

// Unscaled seconds from her moving off.
constexpr float kDoorDelayIfServed = 1.0f;
constexpr float kDoorDelayIfRefused = 2.0f;

// Applies to opening as well as closing, until RestoreDoorAfter resets it.
constexpr float kDoorSlamSeconds = 0.15f;
constexpr float kRunSpeed = 20.0f;
constexpr float kWalkSpeed = 1.0f;
constexpr float kLookSpeed = 0.3f;
constexpr float kLightIntensity = 0.34f;
constexpr float kLightSeconds = 1.5f;

// Checks up front what the later steps dereference without a test: the look-at transform in
// HoldPlayer, the light in LightHerFace and the tracker in WasRefused. The dialogue is tested
// first because the look-at transform is read through it.
bool CanPlayTheLady(const Template<Customer>& lady) {
    const auto dialogue = lady->Get<InteractableDialogue>();
    return dialogue && dialogue->GetLookAtTransform() && lady->Get<CreepyLadyBoolTracker>() &&
           lady.Object().GetInChildren<Light>();
}

}  // namespace

void CreepyLadyJumpscareTrigger::Describe(Schema<CreepyLadyJumpscareTrigger>& schema) {
    using Self = CreepyLadyJumpscareTrigger;
    schema.Field("_creepyLadyCustomer", &Self::_creepyLadyCustomer)
        .Required()
        .Must("a customer with a CreepyLadyBoolTracker, a _lookAtTransform and a Light", CanPlayTheLady);
    schema.Field("_positionToSpawnCreepyLady", &Self::_positionToSpawnCreepyLady).Required();
    schema.Field("_positionToJumpscare", &Self::_positionToJumpscare).Required();
    schema.Field("_entranceDoor", &Self::_entranceDoor).Required();
    schema.Field("_taskFlipSign", &Self::_taskFlipSign).Required();
    schema.Field("_wallToBlockPlayer", &Self::_wallToBlockPlayer).Required();
    schema.Field("_miniJumpscareFeedback", &Self::_miniJumpscareFeedback).Required();
    schema.Field("_jumpscareClip", &Self::_jumpscareClip).Required();
    schema.Field("_triggerToMoveCreepyLady", &Self::_triggerToMoveCreepyLady).Required();
    schema.Field("_creepyLadyJumpscareDialogue", &Self::_creepyLadyJumpscareDialogue).Required();
    schema.Field("_playerBlockerToDisableAfterDialogueEnded", &Self::_playerBlockerToDisableAfterDialogueEnded)
        .Required();
    schema.Field("_entranceSign", &Self::_entranceSign).Required();
    schema.Operation("TriggerCreepyLadyToMoveToCounter", &Self::TriggerCreepyLadyToMoveToCounter);
    schema.Needs<Collider>();
}

void CreepyLadyJumpscareTrigger::OnTriggerEnter(Collider& other) {
    // Anything but the player returns before a change is made, which leaves the trigger armed.
    if (other.Object().Tag() != kPlayerTag) return;
    _entranceDoor->SetAutoCloseDoor(false);
    _entranceDoor->SetTimeToOpenAndCloseDoor(kDoorSlamSeconds);
    _wallToBlockPlayer->SetActive(true);
    // Has to precede the timers, whose callbacks go through the references that it stores.
    SpawnLady();
    // Makes the scene a one-off: another contact would spawn a second lady and start the four
    // timers again.
    Get<Collider>()->SetEnabled(false);

    // All four delays count from this moment, not from one another, so changing one does not shift
    // the rest.
    AfterUnscaled(kScareAt, [this] { Scare(); });
    AfterUnscaled(kHoldAt, [this] { HoldPlayer(); });
    AfterUnscaled(kLightAt, [this] { LightHerFace(); });
    AfterUnscaled(kSpeakAt, [this] { StartConversation(); });
}

void CreepyLadyJumpscareTrigger::TriggerCreepyLadyToMoveToCounter() {
    if (WasRefused()) {
        Object().SetActive(false);
        return;
    }
    _spawnedCreepyLadyCustomer->EnterStateMoveToQueue();
    RestoreDoorAfter(kDoorDelayIfServed);
}

// Relies on the customer's OnCreate having run, since the speed goes to the path agent and the
// dialogue reference is copied from her. The destination and default state must be set before her
// OnStart, which reads the default state once to choose where she begins.
void CreepyLadyJumpscareTrigger::SpawnLady() {
    Customer& lady = CustomerManager::Instance->SpawnCustomer(_creepyLadyCustomer, _positionToSpawnCreepyLady);
    lady.SetFollowerSpeed(kRunSpeed);
    lady.SetDestinationPosition(_positionToJumpscare);
    lady.SetDefaultState(Customer::DefaultState::RunToPosition);
    _spawnedCreepyLadyCustomer = lady;
    _spawnedCreepyLadyCustomerInteractable = lady._interactableDialogue;
}

void CreepyLadyJumpscareTrigger::Scare() {
    SoundManager::Instance->PlayOneShot(_jumpscareClip, 1.0f, 1.0f);
    _miniJumpscareFeedback->Play();
}

void CreepyLadyJumpscareTrigger::HoldPlayer() {
    Player& player = *Player::Instance;
    player.GetPlayerMovement()->SetMovementState(PlayerMovement::MovementState::Busy);
    player.GetCameraLook()->SetLookAtTarget(*_spawnedCreepyLadyCustomerInteractable->GetLookAtTransform(), kLookSpeed);
    player.GetPlayerUI()->HideCrosshair();
    TaskManager::Instance->CompleteTask(_taskFlipSign);
}

void CreepyLadyJumpscareTrigger::LightHerFace() {
    // Kept in a member because the tween's callback writes through it long after this method has
    // returned.
    _characterLightSource = _spawnedCreepyLadyCustomer->Object().GetInChildren<Light>();
    _characterLightSource->SetEnabled(true);
    TweenValue(*_characterLightSource, _characterLightSource->intensity, kLightIntensity, kLightSeconds,
               [this](float intensity) { _characterLightSource->intensity = intensity; });
}

// Subscribes for this one conversation only. The speed drops from 20 to 1 here, so whichever way
// she goes afterwards, she walks.
void CreepyLadyJumpscareTrigger::StartConversation() {
    InteractableDialogue& dialogue = *_spawnedCreepyLadyCustomerInteractable;
    dialogue.StartExternalDialogue(_creepyLadyJumpscareDialogue, true, false);
    dialogue.ChangeDialogueString(_creepyLadyJumpscareDialogue);
    dialogue.OnDialogueEnded.Subscribe(this, &CreepyLadyJumpscareTrigger::CreepyLady_OnDialogueEnded);
    _spawnedCreepyLadyCustomer->SetFollowerSpeed(kWalkSpeed);
}

void CreepyLadyJumpscareTrigger::CreepyLady_OnDialogueEnded() {
    // Dropped first, so that a later conversation with her, such as the order at the counter, does
    // not run this ending again.
    _spawnedCreepyLadyCustomerInteractable->OnDialogueEnded.Unsubscribe(
        this, &CreepyLadyJumpscareTrigger::CreepyLady_OnDialogueEnded);
    _playerBlockerToDisableAfterDialogueEnded->Object().SetActive(false);
    if (!WasRefused()) {
        // She stays where she is until this second trigger leads to
        // TriggerCreepyLadyToMoveToCounter, which also restores the door on this branch.
        _triggerToMoveCreepyLady->Object().SetActive(true);
        return;
    }
    _spawnedCreepyLadyCustomer->SetAllowInteraction(false);
    _spawnedCreepyLadyCustomer->EnterStateLeaving();
    _entranceSign->SetInteractableTag(true);
    RestoreDoorAfter(kDoorDelayIfRefused);
}

void CreepyLadyJumpscareTrigger::RestoreDoorAfter(float seconds) {
    // Undoes the two door settings made in OnTriggerEnter. Both are back in place before the door
    // is told to close.
    AfterUnscaled(seconds, [this] {
        _entranceDoor->ResetTimeToCloseDoor();
        _entranceDoor->SetAutoCloseDoor(true);
        _entranceDoor->CloseDoor();
    });
}

// The flag starts out false, so a conversation that never sets it counts as served. Valid only
// after SpawnLady.
bool CreepyLadyJumpscareTrigger::WasRefused() const {
    return _spawnedCreepyLadyCustomer->Get<CreepyLadyBoolTracker>()->GetPlayerRejectedOrder();
}

}  // namespace quendrel
