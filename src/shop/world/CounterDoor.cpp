/*
 * Starts the shift when the player shuts the flap while standing in the work area. PreparingToOpen
 * arms the door, and the next closing that finds the player inside completes the task, opens the
 * store and locks the flap. PreparingToClose unlocks it again.
 */
#include "shop/world/CounterDoor.h"

#include "engine/audio/AudioClip.h"
#include "engine/data/Schema.h"
#include "engine/physics/Sensor.h"
#include "player/movement/Player.h"
#include "shell/audio/SoundManager.h"
#include "shop/tasks/TaskManager.h"

namespace quendrel {

void CounterDoor::Describe(Schema<CounterDoor>& schema) {
    schema.Inherit<FlapDoor>();
    schema.Field("_doorOpenSound", &CounterDoor::_doorOpenSound);
    schema.Field("_workArea", &CounterDoor::_workArea).Required();
    schema.Field("_goToCounterTask", &CounterDoor::_goToCounterTask).Required();
}

void CounterDoor::OpenCloseDoorDone() {
    // Read before the base call, which may move the state on.
    const bool hasClosed = _currentDoorState == DoorState::Closing;
    FlapDoor::OpenCloseDoorDone();
    // A closing with the player outside leaves the flag set, so a later one can still start the
    // work.
    if (!hasClosed || !_workIsPreparingToStart || !_workArea->Detects(Player::Instance->Object())) return;
    TaskManager::Instance->CompleteTask(_goToCounterTask);
    _currentDoorState = DoorState::Working;
    StartWorkingTime();
}

void CounterDoor::StartWorkingTime() {
    // Cleared first, so that one PreparingToOpen starts the work only once.
    _workIsPreparingToStart = false;
    StoreManager::Instance->SetStoreState(StoreManager::StoreState::Open);
    _interactReceiver->SetInteractableTag(false);
}

void CounterDoor::OnStart() {
    FlapDoor::OnStart();
    StoreManager::Instance->OnStoreStateChanged.Subscribe(this, &CounterDoor::StoreManager_OnStoreStateChanged);
}

void CounterDoor::PlaySwingSound(bool /*isOpening*/) {
    SoundManager::Instance->PlayOneShot(_doorOpenSound, Position(), 1.0f, 1.0f);
}

void CounterDoor::StoreManager_OnStoreStateChanged(StoreManager::StoreState state) {
    if (state == StoreManager::StoreState::PreparingToOpen) {
        _workIsPreparingToStart = true;
    } else if (state == StoreManager::StoreState::PreparingToClose) {
        // Ends the Working state that was set when the shift began, so the flap counts as closed
        // when it can be used again.
        _currentDoorState = DoorState::Closed;
        _interactReceiver->SetInteractableTag(true);
    }
}

}  // namespace quendrel
