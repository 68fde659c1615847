#pragma once

#include <any>
#include <string>

#include "engine/scene/Component.h"
#include "player/interaction/IInteractFireable.h"
#include "player/items/EquipableItem.h"

namespace quendrel {

class Inventory;
class Player;

/// The player's one hand: what it holds, and each way for that to leave it.
class EquipableSwitcher final : public Component {
public:
    struct SaveData {
        std::string savedWeaponID;  ///< Empty for an empty hand.
    };

    static void Describe(Schema<EquipableSwitcher>& schema);

    bool GetIsEquipped() const { return static_cast<bool>(_equippedItem); }
    Asset<EquipableItem> GetEquippedWeapon() const { return _equippedItem; }

    /// The object in the hand, and the tool on it, if any.
    Ref<SceneObject> GetEquippedWeaponTemplate() const { return _equippedWeaponTemplate; }
    Ref<IInteractFireable> GetFireable() const;

    Ref<SceneObject> GetWeaponRootPosition() const { return _weaponRoot; }
    Ref<SceneObject> GetPickupPosition() const { return _pickupPosition; }
    bool GetDisallowReplacingEquippedItem() const { return _disallowingReplacingEquippedItem; }
    void SetCurrentlyEquippedSlot(int slot) { currentlyEquippedSlot = slot; }
    Asset<EquipableItem> WeaponIDToEquippedWeapon(const std::string& weaponID) const;

    /// What was held is put away if it can be stored, and dropped otherwise.
    void TryEquipNewItem(Asset<EquipableItem> equipableItem);
    void PressedEquipSlot(int slotIndex);

    /// Empties the hand and leaves the inventory as it is.
    void UnequipItem();

    /// Throws the item, or sets it against whatever is close in front.
    void DropItem();
    void PlaceItem(const SceneObject& placePosition, bool setIsKinematicUponPlacement);
    void DestroyItem();

    /// Whether the item may be dropped, placed or destroyed.
    void AllowActions();
    void DisallowActions();

    /// A `SaveData`. Restoring it leaves exactly the saved item in the hand.
    std::any CaptureState() const;
    void RestoreState(const std::any& state);

    static inline Ref<EquipableSwitcher> Instance;

    Event<EquipableSwitcher&> OnDrop;
    Event<EquipableSwitcher&> OnEquipItem;
    Event<EquipableSwitcher&, Asset<InventoryItem>> OnUnequipItem;
    Event<EquipableSwitcher&> OnAllowAction;
    Event<EquipableSwitcher&> OnDisallowAction;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void InputManager_OnSecondaryInteractAction() { DropItem(); }

    void EquipItem(Asset<EquipableItem> item);
    Pickup& ReleaseIntoWorld(const Vec3& position);
    void Throw();
    void SetDownAt(const Vec3& point);
    void EmptyHand();

    Ref<SceneObject> _dropPickupPosition;  ///< A throw starts here, and goes the way it faces.
    Ref<SceneObject> _weaponRoot;          ///< The parent of the object in the hand.
    LayerMask _playerLayer;
    Ref<SceneObject> _pickupPosition;  ///< Where things fly to when they are picked up.
    bool _disallowingReplacingEquippedItem = false;
    float _throwForce = 100.0f;  ///< Newtons, for one fixed step.
    LayerMask _ignoreMaskWhenDrop;
    Layer _interactLayerInt;         ///< A thrown item's layer once it is clear of the player,
    Layer _ignorePlayerLayerInt;     ///< and until then.
    float _distanceToCheck = 0.88f;  ///< Metres of free space that a throw needs.

    Ref<Inventory> inventory;
    Ref<Player> _player;
    Ref<SceneObject> cameraTransform;
    Asset<EquipableItem> _equippedItem;
    Ref<SceneObject> _equippedWeaponTemplate;
    int currentlyEquippedSlot = 0;
    bool _isAllowAction = true;
};

}  // namespace quendrel
