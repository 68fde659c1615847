/*
 * Runs a dispenser from the press to the finished drink. Interact looks for an accepted cup in the
 * sensor's area, and FillCup starts the effect, the sound and a tween that raises _fillCupAmount.
 * OnFrame hands that level to the cup's LiquidFillCup while pouring goes on. EndFill, reached when
 * the tween completes or the cup disappears, replaces the cup with its recipe's output and makes
 * the dispenser usable again.
 */
#include "shop/drinks/DrinkContainer.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/data/Schema.h"
#include "engine/physics/Sensor.h"
#include "engine/render/ParticleEffect.h"
#include "player/interaction/PlayerUI.h"
#include "player/items/InteractableItemPlacer.h"
#include "player/movement/Player.h"
#include "shell/audio/SoundManager.h"
#include "shop/drinks/LiquidFillCup.h"
#include "shop/drinks/Tipping.h"

namespace quendrel {
namespace {

constexpr float kFirstLevel = 0.3f;
constexpr float kFillSeconds = 3.0f;
constexpr float kSoundFadeSeconds = 2.0f;
constexpr float kHintSeconds = 2.0f;

}  // namespace

void DrinkConversionRecipe::Describe(Schema<DrinkConversionRecipe>& schema) {
    schema.Field("_inputItem", &DrinkConversionRecipe::_inputItem).Required();
    schema.Field("_outputItem", &DrinkConversionRecipe::_outputItem).Required();
}

void DrinkContainer::Describe(Schema<DrinkContainer>& schema) {
    using Self = DrinkContainer;
    schema.Field("_drinkConversionRecipeList", &Self::_drinkConversionRecipeList);
    schema.Field("_visualEffect", &Self::_visualEffect).Required();
    // StandUp dereferences the placer it finds above this sensor, so the data is held to having
    // one.
    schema.Field("_correspondingCupArea", &Self::_correspondingCupArea)
        .Required()
        .Must("a sensor on or below an InteractableItemPlacer",
              [](const Ref<Sensor>& area) { return area->Object().GetInParents<InteractableItemPlacer>(); });
    schema.Field("_acceptedItems", &Self::_acceptedItems);
    schema.Field("_soundToPlay", &Self::_soundToPlay);
    schema.Field("_soundVolume", &Self::_soundVolume);
    schema.Field("_soundPitch", &Self::_soundPitch);
    schema.Field("_positionToPlay", &Self::_positionToPlay).Required();
    schema.Field("_localizedErrorMessage", &Self::_localizedErrorMessage);
    schema.Field("_liquidFillAmount", &Self::_liquidFillAmount);
    schema.Field("_liquidColor", &Self::_liquidColor);
    schema.Needs<InteractReceiver>();
}

void DrinkContainer::OnFrame() {
    if (!_isDispensingLiquid) return;
    if (_cup && _liquidFillCup) {
        _liquidFillCup->SetFillAmount(_fillCupAmount);
    } else {
        EndFill();
    }
}

void DrinkContainer::Interact() {
    Log::Info("Interact :{}", Object().Name());
    // This must come before the reset below, or a press during pouring would set the level back to
    // zero.
    if (_isDispensingLiquid) return;
    _fillCupAmount = 0.0f;
    if (const Ref<Pickup> cup = FindAcceptedCup()) {
        FillCup(*cup);
    } else {
        ShowErrorHint();
    }
}

Ref<Pickup> DrinkContainer::FindAcceptedCup() const {
    for (const Ref<SceneObject>& detected : _correspondingCupArea->Detections()) {
        const auto pickup = detected->Get<Pickup>();
        // Objects without a Pickup and items not on the list are passed over; the first match
        // wins.
        if (pickup && std::ranges::find(_acceptedItems, pickup->GetItem()) != _acceptedItems.end()) return pickup;
    }
    return nullptr;
}

void DrinkContainer::ShowErrorHint() const {
    Player::Instance->GetPlayerUI()->SetAndShowHintTextBriefly(_localizedErrorMessage.Resolve(), kHintSeconds);
}

void DrinkContainer::FillCup(Pickup& pickupCup) {
    SceneObject& cup = pickupCup.Object();
    _liquidFillCup = cup.GetInChildren<LiquidFillCup>();
    if (!_liquidFillCup) {
        Log::Error(cup, "LiquidFillCup component not found");
        return;
    }
    // The accepted items and the recipes are separate lists, so an accepted cup may have no
    // recipe. Turning it away here is what lets EndFill use the output without a null test.
    if (!HasRecipeWithInput(pickupCup.GetItem())) {
        Log::Error(*this, "No recipe takes {}", pickupCup.GetItem()->Label());
        ShowErrorHint();
        return;
    }
    if (CheckIfCupNotStandingUp(cup)) StandUp(cup);

    _visualEffect->Play();
    // Neither the cup nor the dispenser can be used during the pour. EndFill gives the tag back to
    // the dispenser alone, as the cup is replaced.
    cup.SetTag(kUntagged);
    Object().SetTag(kUntagged);
    _cup = pickupCup;
    _isDispensingLiquid = true;
    // Without this the cup would store each new level but not pass it to its material.
    _liquidFillCup->SetAllowFillChange(true);
    if (_liquidColor) _liquidFillCup->SetColor(*_liquidColor);
    // Released by hand because EndFill still needs the handle to fade the sound out.
    _pouringSound = SoundManager::Instance->PlayOneShot(_soundToPlay, _positionToPlay->Position(), _soundVolume,
                                                        _soundPitch, /*shouldReleaseManually=*/true);
    _fillCupAmount = kFirstLevel;
    // The tween changes only the number; OnFrame carries it to the cup. With the default end level
    // of 0.6, the sine ease gives about 0.3 + 0.3 * 0.71 = 0.51 after 1.5 seconds, and passes
    // 0.54, where LiquidFillCup shows a hidden liquid, after about 1.8.
    _fill = TweenValue(*this, _fillCupAmount, _liquidFillAmount, kFillSeconds,
                       [this](float level) { _fillCupAmount = level; });
    _fill.SetEase(Ease::OutSine).OnComplete([this] { EndFill(); });
}

bool DrinkContainer::CheckIfCupNotStandingUp(const SceneObject& cup) { return HasTippedOver(cup.Rotation()); }

void DrinkContainer::StandUp(SceneObject& cup) const {
    const auto placer = _correspondingCupArea->Object().GetInParents<InteractableItemPlacer>();
    cup.SetPosition(placer->GetFirstItemPlacerPosition().Position());
    cup.SetRotation(kNoRotation);
}

/// A cup that has vanished meanwhile yields no drink.
void DrinkContainer::EndFill() {
    // When the cup disappears midway the tween is still running, and its completion would call
    // EndFill a second time.
    _fill.Kill();
    _visualEffect->Stop();
    Object().SetTag(kInteractableTag);
    _isDispensingLiquid = false;
    if (_cup && !_cup->Object().IsDoomed()) {
        _cup->Object().Destroy();
        GetOutputFromInput(_cup->GetItem())->SpawnPickup(_cup->Position(), _cup->Rotation(), 1);
    }
    // The dispenser can be used again during this fade, and a new pour overwrites _pouringSound.
    // The captured copy makes sure that the old sound is the one released.
    _pouringSound.FadeTo(*this, 0.0f, kSoundFadeSeconds).OnComplete([sound = _pouringSound] {
        SoundManager::Instance->ReleaseOneShot(sound);
    });
}

Asset<InventoryItem> DrinkContainer::GetRecipeWithInput(Asset<InventoryItem> item) const {
    const auto found = std::ranges::find(_drinkConversionRecipeList, item, &DrinkConversionRecipe::_inputItem);
    return found == _drinkConversionRecipeList.end() ? nullptr : found->_outputItem;
}

}  // namespace quendrel
