#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "player/interaction/ICombine.h"

namespace quendrel {

class ParticleEffect;

struct MilkTeaConversionRecipe {
    static void Describe(Schema<MilkTeaConversionRecipe>& schema);

    Asset<InventoryItem> _inputItem;   ///< What the player holds.
    Asset<InventoryItem> _outputItem;  ///< What replaces the tea.
    LocalizedString _combineItemControlPrompt;
};

/// An open cup of tea. A lid makes a finished drink of it; until it has been in the hand, tipping it spills it.
class MilkTea final : public Component, public ICombine {
public:
    static void Describe(Schema<MilkTea>& schema);
    static void ResetStaticData() { OnAnyMilkTeaCombined.Clear(); }

    bool Combine(Asset<InventoryItem> itemToAdd) override;
    bool CheckIfAnyValidCombination(Asset<InventoryItem> inventoryItem) const override;
    std::string GetCombineControlPrompt() const override;

    /// The product of the first recipe that takes `item`, if any does.
    Asset<InventoryItem> GetRecipeWithInput(Asset<InventoryItem> item) const;

    static inline Event<MilkTea&> OnAnyMilkTeaCombined;

private:
    void OnStart() override;
    void OnFrame() override { CheckRotation(); }

    void InteractablePickup_OnPickup() { _allowForDestructionIfExceedRotation = false; }

    void CheckRotation();
    void OnRotationExceeded();
    const MilkTeaConversionRecipe* FindRecipe(Asset<InventoryItem> input) const;

    bool _allowForDestructionIfExceedRotation = false;
    Asset<InventoryItem> _emptyCup;  ///< What a spill leaves behind.
    Template<ParticleEffect> _visualEffectToSpawn;
    std::vector<MilkTeaConversionRecipe> _milkTeaConversionRecipeList;
};

}  // namespace quendrel
