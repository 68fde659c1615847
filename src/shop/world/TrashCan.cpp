/*
 * Destroys the held item when used, then plays a feedback and a sound. The query that tells
 * whether there is something to throw away also guards the action.
 */
#include "shop/world/TrashCan.h"

#include "engine/audio/AudioClip.h"
#include "engine/data/Schema.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "player/items/EquipableItem.h"
#include "player/items/EquipableSwitcher.h"
#include "shell/audio/SoundManager.h"

namespace quendrel {

void TrashCan::Describe(Schema<TrashCan>& schema) {
    schema.Field("_feedbackOnTrash", &TrashCan::_feedbackOnTrash).Required();
    schema.Field("_trashSound", &TrashCan::_trashSound);
    schema.Field("_soundVolume", &TrashCan::_soundVolume);
    schema.Field("_soundPitch", &TrashCan::_soundPitch);
}

void TrashCan::Interact() {
    // Asked here too, so a direct call cannot destroy an item marked as not trashable.
    if (!GetAnyInteractableAction()) return;
    EquipableSwitcher::Instance->DestroyItem();
    _feedbackOnTrash->Play();
    SoundManager::Instance->PlayOneShot(_trashSound, Position(), _soundVolume, _soundPitch);
}

bool TrashCan::GetAnyInteractableAction() {
    const Asset<EquipableItem> held = EquipableSwitcher::Instance->GetEquippedWeapon();
    // An empty hand gives false before the mark is read.
    return held && !held->GetIsNotTrashable();
}

}  // namespace quendrel
