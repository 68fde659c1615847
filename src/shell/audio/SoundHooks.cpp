// The half of the sound manager that listens to the game, and the only file of the shell that knows of the shop.

#include "player/items/EquipableSwitcher.h"
#include "player/items/InteractableItemPlacer.h"
#include "player/items/InteractablePickup.h"
#include "player/items/InteractablePickupBox.h"
#include "player/movement/Player.h"
#include "player/movement/PlayerMovement.h"
#include "player/state/PauseManager.h"
#include "shell/audio/SoundManager.h"
#include "shell/widgets/ButtonVisual.h"
#include "shop/drinks/MilkTea.h"
#include "shop/store/InteractableMoney.h"
#include "shop/store/StoreManager.h"

namespace quendrel {
namespace {

// Volume multipliers.
constexpr float kSelectVolume = 0.4f;
constexpr float kClickVolume = 0.8f;
constexpr float kHandlingVolume = 1.0f;
constexpr float kMoneyVolume = 1.0f;

// Shared by both runs of money sounds, for coins taken and coins spawned.
constexpr float kMoneyPitchStep = 0.4f;
// From a pitch of 1 the run goes 1.4, 1.8, 2.2 and 2.6, and then stays there, as 2.6 is above this
// bound.
constexpr float kLastRisingMoneyPitch = 2.5f;  ///< A pitch up to this is raised once more.
constexpr float kMoneySpawnInterval = 0.2f;    ///< Scaled seconds.
constexpr float kIdle = -999.0f;               ///< Marks a countdown that is not running.

/// True on the one frame that `countdown` runs out in, which leaves it idle.
bool RunsOut(float& countdown, float seconds) {
    // The countdowns start at 0 and not at idle, so each of them runs out once on the first frame.
    // That does no harm: the pitches are still at their defaults and no coin is waiting.
    if (countdown <= kIdle) return false;
    countdown -= seconds;
    if (countdown > 0.0f) return false;
    countdown = kIdle;
    return true;
}

}  // namespace

// The events named OnAny are reached through their class and need no object. The others belong to
// one object, so they are subscribed to only if that object is in the scene.
void SoundManager::OnStart() {
    using Self = SoundManager;
    ButtonVisual::OnAnyUISelected.Subscribe(this, &Self::ButtonVisualOnOnAnyUISelected);
    ButtonVisual::OnAnyUIClicked.Subscribe(this, &Self::ButtonVisualOnOnAnyUIClicked);
    if (!_isInMenu) {
        if (const auto pause = PauseManager::Instance) {
            pause->OnGamePaused.Subscribe(this, &Self::PauseManager_OnGamePaused);
            pause->OnGameUnpaused.Subscribe(this, &Self::PauseManager_OnGameUnpaused);
        }
        InteractablePickup::OnAnyPickup.Subscribe(this, &Self::InteractablePickup_OnAnyPickup);
        InteractablePickupBox::OnAnyPickup.Subscribe(this, &Self::InteractablePickupBox_OnAnyPickup);
        if (const auto hand = EquipableSwitcher::Instance)
            hand->OnDrop.Subscribe(this, &Self::EquipableSwitcher_OnDrop);
        InteractableItemPlacer::OnAnyItemPlaced.Subscribe(this, &Self::InteractableItemPlacer_OnAnyItemPlaced);
        MilkTea::OnAnyMilkTeaCombined.Subscribe(this, &Self::MilkTea_OnAnyMilkTeaCombined);
        InteractableMoney::OnAnyMoneyTaken.Subscribe(this, &Self::InteractableMoney_OnAnyMoneyTaken);
        if (const auto store = StoreManager::Instance) {
            store->OnMoneySpawned.Subscribe(this, &Self::StoreManager_OnMoneySpawned);
        }
    }
    // Outside the menu test on purpose of the flag's meaning: a player in a menu scene has audible
    // steps too.
    if (const auto player = Player::Instance) {
        player->GetPlayerMovement()->OnStepCycleEnded.Subscribe(this, &Self::PlayerMovement_OnStepCycleEnded);
    }
}

void SoundManager::ButtonVisualOnOnAnyUISelected() { PlayOneShot(_audioClipRefSO->UISelect, kSelectVolume, 1.0f); }

void SoundManager::ButtonVisualOnOnAnyUIClicked() { PlayOneShot(_audioClipRefSO->UIClick, kClickVolume, 1.0f); }

// Pausing shares the click of the buttons, while unpausing has the sound for going back.
void SoundManager::PauseManager_OnGamePaused() { PlayOneShot(_audioClipRefSO->UIClick, kClickVolume, 1.0f); }

void SoundManager::PauseManager_OnGameUnpaused() { PlayOneShot(_audioClipRefSO->UIBack, kClickVolume, 1.0f); }

void SoundManager::InteractablePickup_OnAnyPickup(const Component& pickup) {
    PlayOneShot(_audioClipRefSO->Pickup, pickup.Position(), kHandlingVolume);
}

void SoundManager::InteractablePickupBox_OnAnyPickup(const Component& box) {
    PlayOneShot(_audioClipRefSO->Pickup, box.Position(), kHandlingVolume);
}

void SoundManager::EquipableSwitcher_OnDrop() {
    // The event passes no object, so the place is taken from the switcher itself.
    PlayOneShot(_audioClipRefSO->Drop, EquipableSwitcher::Instance->Position(), kHandlingVolume);
}

void SoundManager::InteractableItemPlacer_OnAnyItemPlaced(const Component& placer) {
    PlayOneShot(_audioClipRefSO->Place, placer.Position(), kHandlingVolume);
}

void SoundManager::MilkTea_OnAnyMilkTeaCombined(const Component& tea) {
    PlayOneShot(_audioClipRefSO->Combine, tea.Position(), kHandlingVolume);
}

void SoundManager::PlayerMovement_OnStepCycleEnded() {
    // Pitch and volume are drawn afresh for every step, and the clip is picked at random as well,
    // so that steps in a row differ.
    const float pitch = _random.Range(_footstepPitchRange.x, _footstepPitchRange.y);
    const float volume = _random.Range(_footstepVolumeMultipliersRange.x, _footstepVolumeMultipliersRange.y);
    PlayOneShot(_audioClipRefSO->Footstep, Player::Instance->GetPlayerFoot()->Position(), volume, pitch);
}

void SoundManager::InteractableMoney_OnAnyMoneyTaken() {
    // The sound uses the pitch as it stands, and only then is it raised for the next one. The
    // first coin of a run is therefore heard at the default pitch.
    PlayOneShot(_audioClipRefSO->Money, kMoneyVolume, _pitchMoney);
    // Each coin starts the wait again, so the pitch falls back only after a full pause without
    // one, 3 seconds unless the data says otherwise.
    _currentTimerToResetPitchMoney = _timerToResetPitchMoney;
    if (_pitchMoney <= kLastRisingMoneyPitch) _pitchMoney += kMoneyPitchStep;
}

void SoundManager::ResetPitchMoney() {
    if (RunsOut(_currentTimerToResetPitchMoney, DeltaTime())) _pitchMoney = _defaultPitchMoney;
}

// A payout comes all in one frame, and is heard as a rising run of coins.
void SoundManager::StoreManager_OnMoneySpawned() {
    // A running interval means that a coin was heard a moment ago, so this one only joins the
    // queue. Of five coins in one frame the first sounds at once and four wait. They follow at
    // least 0.2 seconds apart, at pitches 1.4, 1.8, 2.2 and 2.6 if the run began at 1.
    if (_timeIntervalToPlaySpawnMoneySFX > 0.0f) {
        ++_remainingTimesToPlaySpawnMoneySFX;
    } else {
        PlayMoneySpawnSFX();
    }
}

void SoundManager::SpawnMoneySFXInterval() {
    // RunsOut has to come first, because it is also what counts the interval down. With the queue
    // tested first, the interval would stand still while nothing waits, and the next payout would
    // start late.
    if (!RunsOut(_timeIntervalToPlaySpawnMoneySFX, DeltaTime()) || _remainingTimesToPlaySpawnMoneySFX <= 0) return;
    // This starts the interval again for the next coin in the queue. After the last coin it runs
    // out once more and goes idle, so a later payout is heard at once.
    PlayMoneySpawnSFX();
    --_remainingTimesToPlaySpawnMoneySFX;
}

void SoundManager::PlayMoneySpawnSFX() {
    PlayOneShot(_audioClipRefSO->MoneySpawn, kMoneyVolume, _pitchMoneySpawn);
    // Renewed by every coin, so the pitch keeps climbing through a run as long as this wait is
    // longer than the interval between coins.
    _currentTimerToResetPitchMoneySpawn = _timerToResetPitchMoneySpawn;
    _timeIntervalToPlaySpawnMoneySFX = kMoneySpawnInterval;
    _pitchMoneySpawn += kMoneyPitchStep;
}

void SoundManager::ResetPitchMoneySpawn() {
    if (RunsOut(_currentTimerToResetPitchMoneySpawn, DeltaTime())) _pitchMoneySpawn = _defaultPitchMoneySpawn;
}

}  // namespace quendrel
