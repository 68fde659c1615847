#pragma once

#include <string>

#include "engine/data/Asset.h"
#include "engine/localization/LocalizedString.h"
#include "engine/scene/Template.h"

namespace quendrel {

class Pickup;
class Random;
class Texture;

/// One kind of thing that the player can carry.
class InventoryItem : public DataAsset {
public:
    static void Describe(Schema<InventoryItem>& schema);

    static Asset<InventoryItem> GetFromID(Services& services, const std::string& itemID);

    /// Puts the item into the world. The copy comes to life in its place, already knowing its item and number.
    Pickup& SpawnPickup(const Vec3& position, int number) const;
    Pickup& SpawnPickup(const Vec3& position, const Quat& rotation, int number) const;

    const std::string& GetItemID() const { return itemID; }
    std::string GetDisplayName() const { return _localizedDisplayName.Resolve(); }
    std::string displayName() const { return GetDisplayName(); }
    const std::string& GetDescription() const { return description; }
    Asset<Texture> GetIcon() const { return icon; }
    bool IsStackable() const { return stackable; }
    float GetSellValue() const { return static_cast<float>(sellValue); }

    /// Gives an item with a blank identifier a new one.
    virtual void OnBeforeSerialize(Random& random);

protected:
    InventoryItem() = default;

private:
    std::string itemID;
    LocalizedString _localizedDisplayName;
    std::string description;
    Asset<Texture> icon;
    Template<Pickup> pickup;  ///< What stands for it in the world.
    bool stackable = false;   ///< Several share one inventory slot.
    int sellValue = 0;
};

}  // namespace quendrel
