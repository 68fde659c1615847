/*
 * Keeps one item in the hand and moves it between there, the inventory and the world. Slot keys
 * lead through PressedEquipSlot to TryEquipNewItem, which clears the hand before EquipItem fills
 * it. DropItem and PlaceItem make a pickup through ReleaseIntoWorld and then call EmptyHand, while
 * DestroyItem empties the hand without making one. _equippedItem and _equippedWeaponTemplate are
 * set together and cleared together, and other components follow the changes through the events on
 * Instance.
 */
#include "player/items/EquipableSwitcher.h"

#include <utility>

#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "player/camera/CameraLook.h"
#include "player/input/InputManager.h"
#include "player/interaction/PlayerInteractor.h"
#include "player/items/DropClearance.h"
#include "player/items/Inventory.h"
#include "player/items/Pickup.h"
#include "player/movement/Player.h"

namespace quendrel {
namespace {

constexpr int kFirstSlotKey = '1';
constexpr int kMostSlotKeys = 128 - kFirstSlotKey;  // Only ASCII keys have their character's code.
constexpr float kThrowLockSeconds = 0.5f;

}  // namespace

void EquipableSwitcher::Describe(Schema<EquipableSwitcher>& schema) {
    using Self = EquipableSwitcher;
    schema.Field("_dropPickupPosition", &Self::_dropPickupPosition).Required();
    schema.Field("_weaponRoot", &Self::_weaponRoot).Required();
    schema.Field("_playerLayer", &Self::_playerLayer);
    schema.Field("_pickupPosition", &Self::_pickupPosition).Required();
    schema.Field("_disallowingReplacingEquippedItem", &Self::_disallowingReplacingEquippedItem);
    schema.Field("_throwForce", &Self::_throwForce);
    schema.Field("_ignoreMaskWhenDrop", &Self::_ignoreMaskWhenDrop);
    schema.Field("_interactLayerInt", &Self::_interactLayerInt);
    schema.Field("_ignorePlayerLayerInt", &Self::_ignorePlayerLayerInt);
    schema.Field("_distanceToCheck", &Self::_distanceToCheck).Positive();
    schema.Operation("TryEquipNewItem", &Self::TryEquipNewItem);
    schema.Operation("UnequipItem", &Self::UnequipItem);
    schema.Operation("DropItem", &Self::DropItem);
    schema.Operation("DestroyItem", &Self::DestroyItem);
    schema.Operation("AllowActions", &Self::AllowActions);
    schema.Operation("DisallowActions", &Self::DisallowActions);
    schema.Needs<Player>();
}

void EquipableSwitcher::OnCreate() {
    // Set here and not in OnStart, because other components subscribe through Instance in their
    // own OnStart.
    Instance = this;
    _player = Get<Player>();
    cameraTransform = _player->GetCameraLook()->Object();
}

void EquipableSwitcher::OnStart() {
    inventory = FindInScene<Inventory>();
    if (!_playerLayer.Contains(Object().GetLayer())) {
        Log::Warning(*this,
                     "The playerLayer in EquipableSwitch and this Player Game object is not the same, "
                     "are you sure is intended?");
    }
    if (!InputManager::Instance) return;
    InputManager::Instance->OnSecondaryInteractAction.Subscribe(
        this, &EquipableSwitcher::InputManager_OnSecondaryInteractAction);
}

void EquipableSwitcher::OnFrame() {
    const Input& input = Use<Input>();
    // Slot 0 answers to '1', code 49, and slot 8 to '9', code 57. The cap of 79 slots ends at slot
    // 78, whose code is 127.
    const int slotCount = inventory ? std::min(inventory->GetSize(), kMostSlotKeys) : 0;
    for (int slot = 0; slot < slotCount; ++slot) {
        if (input.WasKeyPressed(static_cast<Key>(kFirstSlotKey + slot))) PressedEquipSlot(slot);
    }
}

Ref<IInteractFireable> EquipableSwitcher::GetFireable() const {
    return _equippedWeaponTemplate ? _equippedWeaponTemplate->Get<IInteractFireable>() : nullptr;
}

Asset<EquipableItem> EquipableSwitcher::WeaponIDToEquippedWeapon(const std::string& weaponID) const {
    return InventoryItem::GetFromID(GetServices(), weaponID).As<const EquipableItem>();
}

void EquipableSwitcher::PressedEquipSlot(int slotIndex) {
    const Asset<InventoryItem> item = inventory ? inventory->GetItemInSlot(slotIndex) : nullptr;
    if (!item) {
        Log::Info("No Item in Slot {}", slotIndex);
    } else if (const auto equipable = item.As<const EquipableItem>()) {
        Log::Info("Try to Equip Item from Slot {}", slotIndex);
        TryEquipNewItem(equipable);
    }
}

void EquipableSwitcher::TryEquipNewItem(Asset<EquipableItem> equipableItem) {
    if (!equipableItem) return;
    if (_equippedItem) {
        Log::Info("There is already an Equipped Item");
        // This test comes before the comparison, so an item that cannot be stored is dropped even
        // when the same item is being equipped.
        if (!_equippedItem->GetCanStore()) {
            DropItem();
        } else if (_equippedItem == equipableItem) {
            Log::Info("Equipped Weapon is the same, so do nothing");
            return;
        }
        if (_equippedItem) UnequipItem();  // What can be stored, and what refused to be dropped.
    }
    EquipItem(equipableItem);
}

void EquipableSwitcher::EquipItem(Asset<EquipableItem> item) {
    // Both fields are set before the event, as subscribers such as DropHint read GetEquippedWeapon
    // in their handlers.
    _equippedItem = item;
    _equippedWeaponTemplate = item->InstantiateInHand(*_weaponRoot);
    OnEquipItem.Raise(*this);
}

void EquipableSwitcher::UnequipItem() {
    if (const auto inHand = std::exchange(_equippedWeaponTemplate, nullptr)) inHand->Destroy();
    // The field is cleared before subscribers run, so they find an empty hand and learn the old
    // item from the argument.
    OnUnequipItem.Raise(*this, std::exchange(_equippedItem, nullptr));
}

void EquipableSwitcher::DropItem() {
    if (!_isAllowAction || !_equippedItem || _equippedItem->GetIsNotDroppable()) return;
    // The mask lists layers to ignore and is inverted to give the layers to hit. With the default
    // of 0.88, a wall 0.5 metres ahead has the item set down at the hit point, while one 2 metres
    // ahead is out of reach and the item is thrown.
    const auto hit = Use<Physics>().CastRay(cameraTransform->Position(), cameraTransform->Forward(), _distanceToCheck,
                                            ~_ignoreMaskWhenDrop);
    if (hit) {
        SetDownAt(hit->point);
    } else {
        Throw();
    }
    // The hand is emptied last: ReleaseIntoWorld needs _equippedItem, and subscribers to OnDrop
    // can still read it.
    OnDrop.Raise(*this);
    EmptyHand();
}

void EquipableSwitcher::Throw() {
    const Ref<SceneObject> thrown = ReleaseIntoWorld(_dropPickupPosition->Position()).Object();
    thrown->SetLayer(_ignorePlayerLayerInt);
    thrown->SetRotation(Rotation());
    // The rotation is set before this, so that the search for free space works on the pose that
    // will be thrown, and the force is applied from the cleared place.
    MoveClearOfObstacles(*thrown, cameraTransform->Position(), ~_ignoreMaskWhenDrop);
    if (const auto body = thrown->Get<Body>()) body->AddForce(_dropPickupPosition->Forward() * _throwForce);

    const auto receiver = thrown->Get<InteractReceiver>();
    if (receiver) receiver->SetInteractableTag(false);
    // Until this runs, the item is on its temporary layer and its receiver is not interactable.
    // Either may be gone after half a second, so both are tested again.
    AfterUnscaled(kThrowLockSeconds, [this, thrown, receiver] {
        if (receiver) receiver->SetInteractableTag(true);
        if (thrown) thrown->SetLayer(_interactLayerInt);
    });
}

void EquipableSwitcher::SetDownAt(const Vec3& point) {
    SceneObject& dropped = ReleaseIntoWorld(point).Object();
    Log::Info("There is an object infront when trying to throw");
    // The hit point lies on the surface itself, so an item spawned there can reach into it until
    // it is moved.
    MoveClearOfObstacles(dropped, cameraTransform->Position(), ~_ignoreMaskWhenDrop);
}

void EquipableSwitcher::PlaceItem(const SceneObject& placePosition, bool setIsKinematicUponPlacement) {
    if (!_isAllowAction || !_equippedItem) return;
    const auto body = ReleaseIntoWorld(placePosition.Position()).Get<Body>();
    EmptyHand();
    if (body && setIsKinematicUponPlacement) body->SetKinematic(true);
}

void EquipableSwitcher::DestroyItem() {
    if (_isAllowAction && _equippedItem) EmptyHand();
}

Pickup& EquipableSwitcher::ReleaseIntoWorld(const Vec3& position) {
    // Needs a held item. One unit leaves the slot and a pickup of one unit appears, so the total
    // stays the same; an item that cannot be stored has no slot to leave.
    if (inventory && _equippedItem->GetCanStore()) {
        const int slot = inventory->FindSlotOfExistingItem(_equippedItem);
        Log::Info("trying to remove from slot {}", slot);
        inventory->RemoveFromSlot(slot, 1);
    }
    Pickup& released = _equippedItem->SpawnPickup(position, 1);
    released.MarkAsHeld();
    return released;
}

void EquipableSwitcher::EmptyHand() {
    UnequipItem();
    _player->GetPlayerInteractor()->ResetInteractable();
}

void EquipableSwitcher::AllowActions() {
    OnAllowAction.Raise(*this);
    _isAllowAction = true;
}

void EquipableSwitcher::DisallowActions() {
    OnDisallowAction.Raise(*this);
    _isAllowAction = false;
}

std::any EquipableSwitcher::CaptureState() const {
    return SaveData{_equippedItem ? _equippedItem->GetItemID() : std::string()};
}

void EquipableSwitcher::RestoreState(const std::any& state) {
    const auto* saved = std::any_cast<SaveData>(&state);
    if (!saved) return;
    // Emptying the hand first keeps the held item out of the world, since TryEquipNewItem would
    // drop one that cannot be stored. That method ignores null, so an ID that yields no equipable
    // item leaves the hand empty.
    if (_equippedItem) UnequipItem();
    TryEquipNewItem(WeaponIDToEquippedWeapon(saved->savedWeaponID));
}

}  // namespace quendrel
