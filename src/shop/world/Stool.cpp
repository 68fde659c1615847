/*
 * Switches a stool between upright and put away, and completes a task once every stool in the
 * shared list is put away. The interactable tag is taken off in the start step and given back when
 * the store's state changes to Close. A press swaps the colliders and objects, takes the tag off
 * again and then checks all the stools.
 */
#include "shop/world/Stool.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/data/Schema.h"
#include "engine/physics/Collider.h"
#include "player/interaction/InteractReceiver.h"
#include "player/util/MathExtensions.h"
#include "shell/audio/SoundManager.h"
#include "shop/tasks/TaskManager.h"

namespace quendrel {

void Stool::Describe(Schema<Stool>& schema) {
    schema.Field("_uprightStoolCollider", &Stool::_uprightStoolCollider).Required();
    schema.Field("_keptStoolCollider", &Stool::_keptStoolCollider).Required();
    schema.Field("_uprightStoolTransform", &Stool::_uprightStoolTransform).Required();
    schema.Field("_keptStoolTransform", &Stool::_keptStoolTransform).Required();
    schema.Field("_keepChairTask", &Stool::_keepChairTask).Required();
    schema.Field("_keepChairSounds", &Stool::_keepChairSounds);
    schema.Field("_randomKeepChairVolume", &Stool::_randomKeepChairVolume);
    schema.Field("_randomKeepChairPitchRange", &Stool::_randomKeepChairPitchRange);
    schema.Field("_isStoolKept", &Stool::_isStoolKept);
    schema.Needs<InteractReceiver>();
}

void Stool::Interact() {
    // The new state comes from the upright object, not from the old flag: if that object is
    // switched on, the stool is now put away, otherwise it is set upright again.
    _isStoolKept = _uprightStoolTransform->IsActiveSelf();
    _uprightStoolCollider->SetEnabled(!_isStoolKept);
    _keptStoolCollider->SetEnabled(_isStoolKept);
    _uprightStoolTransform->SetActive(!_isStoolKept);
    _keptStoolTransform->SetActive(_isStoolKept);
    if (_isStoolKept) PlayKeepSound();
    Get<InteractReceiver>()->SetInteractableTag(false);
    // Must come after the flag is set, since the check reads it from every stool in the list, this
    // one included.
    CheckAllStoolsState();
}

void Stool::CheckAllStoolsState() const {
    // With three stools, the second one put away changes nothing here, and the third completes the
    // task.
    if (std::ranges::all_of(AllStools, &Stool::_isStoolKept)) OnAllStoolsKept();
}

void Stool::OnAllStoolsKept() const {
    Log::Info("All stools have been kept!");
    TaskManager::Instance->CompleteTask(_keepChairTask);
}

void Stool::OnStart() {
    StoreManager::Instance->OnStoreStateChanged.Subscribe(this, &Stool::StoreManager_OnStoreStateChanged);
    Get<InteractReceiver>()->SetInteractableTag(false);
}

void Stool::StoreManager_OnStoreStateChanged(StoreManager::StoreState state) const {
    // Other states leave the tag as it is.
    if (state == StoreManager::StoreState::Close) Get<InteractReceiver>()->SetInteractableTag(true);
}

void Stool::PlayKeepSound() const {
    const float volume = MathExtensions::GetRandomFromRange(Use<Random>(), _randomKeepChairVolume);
    const float pitch = MathExtensions::GetRandomFromRange(Use<Random>(), _randomKeepChairPitchRange);
    SoundManager::Instance->PlayOneShot(_keepChairSounds, _keptStoolTransform->Position(), volume, pitch);
}

}  // namespace quendrel
