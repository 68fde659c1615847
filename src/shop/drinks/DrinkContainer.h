#pragma once

#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "player/interaction/InteractReceiver.h"
#include "player/items/Pickup.h"
#include "shell/audio/SoundHandle.h"

namespace quendrel {

class AudioClip;
class LiquidFillCup;
class ParticleEffect;
class Sensor;

struct DrinkConversionRecipe {
    static void Describe(Schema<DrinkConversionRecipe>& schema);

    Asset<InventoryItem> _inputItem;   ///< The cup that is put in.
    Asset<InventoryItem> _outputItem;  ///< What replaces it.
};

/// A dispenser: it fills the cup that stands in its cup area, and then swaps it for the drink.
class DrinkContainer final : public Component, public IInteractable {
public:
    static void Describe(Schema<DrinkContainer>& schema);

    void Interact() override;
    void FillCup(Pickup& pickupCup);

    static bool CheckIfCupNotStandingUp(const SceneObject& cup);

    /// The product of the first recipe that takes `item`, if any does.
    Asset<InventoryItem> GetRecipeWithInput(Asset<InventoryItem> item) const;
    Asset<InventoryItem> GetOutputFromInput(Asset<InventoryItem> item) const { return GetRecipeWithInput(item); }
    bool HasRecipeWithInput(Asset<InventoryItem> item) const { return static_cast<bool>(GetRecipeWithInput(item)); }

private:
    void OnFrame() override;

    Ref<Pickup> FindAcceptedCup() const;
    void ShowErrorHint() const;
    void StandUp(SceneObject& cup) const;
    void EndFill();

    std::vector<DrinkConversionRecipe> _drinkConversionRecipeList;
    Ref<ParticleEffect> _visualEffect;
    Ref<Sensor> _correspondingCupArea;  ///< On or below the placer whose first spot holds the cup.
    std::vector<Asset<InventoryItem>> _acceptedItems;
    Asset<AudioClip> _soundToPlay;
    float _soundVolume = 1.0f;
    float _soundPitch = 1.0f;
    Ref<SceneObject> _positionToPlay;
    LocalizedString _localizedErrorMessage;
    float _liquidFillAmount = 0.6f;     ///< The level that a fill ends at.
    std::optional<Color> _liquidColor;  ///< Of what rises in the cup, which is the same cup for every drink.

    bool _isDispensingLiquid = false;
    float _fillCupAmount = 0.0f;
    Ref<Pickup> _cup;
    Ref<LiquidFillCup> _liquidFillCup;
    Tween _fill;
    SoundHandle _pouringSound;
};

}  // namespace quendrel
