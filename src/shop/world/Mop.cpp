#include "shop/world/Mop.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/data/Schema.h"
#include "player/items/EquipableSwitcher.h"
#include "shell/audio/SoundManager.h"

namespace quendrel {
namespace {

constexpr float kSecondsToSound = 0.65f;
constexpr float kStrokeSeconds = 2.0f;

}  // namespace

void Mop::Describe(Schema<Mop>& schema) {
    schema.Field("_animator", &Mop::_animator).Required();
    schema.Field("_mopFloorSound", &Mop::_mopFloorSound);
}

Ref<Mop> Mop::InHand() {
    const EquipableSwitcher& hand = *EquipableSwitcher::Instance;
    return hand.GetIsEquipped() ? hand.GetEquippedWeaponTemplate()->Get<Mop>() : nullptr;
}

void Mop::InteractFire(Action onDoneInteract) {
    _animator->SetTrigger("Mop");
    AfterUnscaled(kSecondsToSound, [this] { SoundManager::Instance->PlayOneShot(_mopFloorSound, 1.0f, 1.0f); });
    // The call belongs to the hand: the mop may be thrown in mid-stroke, and the player must still be set free.
    EquipableSwitcher::Instance->AfterUnscaled(kStrokeSeconds, std::move(onDoneInteract));
}

}  // namespace quendrel
