/*
 * Turns a tea into something else in one of two ways. Combine swaps it for the output of the
 * recipe that takes the added item, while CheckRotation swaps a tipped tea for an empty cup and a
 * short spill effect. Both spawn the replacement first and then destroy this object, and both test
 * IsDoomed so that one tea is not replaced twice.
 */
#include "shop/drinks/MilkTea.h"

#include <algorithm>

#include "engine/data/Schema.h"
#include "engine/render/ParticleEffect.h"
#include "player/interaction/FeedbackCue.h"
#include "player/items/InteractablePickup.h"
#include "shop/drinks/Tipping.h"

namespace quendrel {
namespace {

constexpr float kSpillSeconds = 1.0f;

}  // namespace

void MilkTeaConversionRecipe::Describe(Schema<MilkTeaConversionRecipe>& schema) {
    using Self = MilkTeaConversionRecipe;
    schema.Field("_inputItem", &Self::_inputItem).Required();
    schema.Field("_outputItem", &Self::_outputItem).Required();
    schema.Field("_combineItemControlPrompt", &Self::_combineItemControlPrompt);
}

void MilkTea::Describe(Schema<MilkTea>& schema) {
    using Self = MilkTea;
    schema.Field("_allowForDestructionIfExceedRotation", &Self::_allowForDestructionIfExceedRotation);
    schema.Field("_emptyCup", &Self::_emptyCup).Required();
    schema.Field("_visualEffectToSpawn", &Self::_visualEffectToSpawn).Required();
    schema.Field("_milkTeaConversionRecipeList", &Self::_milkTeaConversionRecipeList);
    schema.Needs<InteractablePickup>();
}

void MilkTea::OnStart() {
    Get<InteractablePickup>()->OnPickup.Subscribe(this, &MilkTea::InteractablePickup_OnPickup);
    // A tea that has been in the hand before does not spill when it tips, even if the data allows
    // it.
    if (Get<Pickup>()->HasBeenHeld()) _allowForDestructionIfExceedRotation = false;
}

bool MilkTea::Combine(Asset<InventoryItem> itemToAdd) {
    const Asset<InventoryItem> output = GetRecipeWithInput(itemToAdd);
    // False tells the caller that nothing was used up, so Cover keeps its lid in the hand.
    if (!output || Object().IsDoomed()) return false;
    const Pickup& product = output->SpawnPickup(Position(), 1);
    if (const auto feedback = product.Object().GetInChildren<CombinedFeedback>()) feedback->PlayFeedbacks();
    // Raised before the tea is destroyed, so that listeners are given one that still stands.
    OnAnyMilkTeaCombined.Raise(*this);
    Object().Destroy();
    return true;
}

bool MilkTea::CheckIfAnyValidCombination(Asset<InventoryItem> inventoryItem) const {
    return FindRecipe(inventoryItem) != nullptr;
}

std::string MilkTea::GetCombineControlPrompt() const {
    const MilkTeaConversionRecipe* recipe = FindRecipe(EquipableSwitcher::Instance->GetEquippedWeapon());
    // Without a recipe for the held item a fixed text is returned, never an empty one.
    return recipe ? recipe->_combineItemControlPrompt.Resolve() : "No combination found";
}

Asset<InventoryItem> MilkTea::GetRecipeWithInput(Asset<InventoryItem> item) const {
    const MilkTeaConversionRecipe* recipe = FindRecipe(item);
    return recipe ? recipe->_outputItem : nullptr;
}

const MilkTeaConversionRecipe* MilkTea::FindRecipe(Asset<InventoryItem> input) const {
    const auto found = std::ranges::find(_milkTeaConversionRecipeList, input, &MilkTeaConversionRecipe::_inputItem);
    // The pointer leads into the recipe list itself, so it holds only as long as the list is not
    // changed.
    return found == _milkTeaConversionRecipeList.end() ? nullptr : &*found;
}

void MilkTea::CheckRotation() {
    if (_allowForDestructionIfExceedRotation && HasTippedOver(Rotation()) && !Object().IsDoomed()) OnRotationExceeded();
}

void MilkTea::OnRotationExceeded() {
    Log::Info("Rotation exceeded the threshold!");
    // The empty cup takes over the tea's position and tilt, so it lies where the tea fell.
    _emptyCup->SpawnPickup(Position(), Rotation(), 1);
    ParticleEffect& spill =
        _visualEffectToSpawn.Instantiate({.position = Position(), .rotation = Rotation(), .active = true});
    // The timer is set on the spill and not on the tea, which is destroyed on the next line.
    spill.After(kSpillSeconds, [&spill] { spill.Object().Destroy(); });
    Object().Destroy();
}

}  // namespace quendrel
