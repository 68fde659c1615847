/*
 * Exercises the stores that hold items, the lookup of items by id, and the components that put
 * items into the world. Whether an item stacks, is consumable or is an action at all decides how
 * many a slot accepts. The counts therefore differ between items for the same calls. Items come
 * from asset files, and two tests write extra ones to provoke a duplicate id and a missing
 * template.
 */
#include <limits>

#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "player/items/ActionStore.h"
#include "player/items/Inventory.h"
#include "player/items/ItemDropper.h"
#include "player/items/PickupSpawner.h"
#include "support/HandsTest.h"

namespace quendrel {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using InventoryTest = HandsTest;

TEST_F(InventoryTest, StacksWhatStacksAndRefusesTheRestWhenFull) {
    Add("[{name: Bag, Inventory: {inventorySize: 3}}]");
    auto& bag = Find<Inventory>("/Bag");
    int updates = 0;
    bag.inventoryUpdated.Subscribe(this, [&] { ++updates; });

    EXPECT_TRUE(bag.AddToFirstEmptySlot(Item("key"), 1));
    // Keys do not stack, so a second one aimed at the occupied slot 0 goes to slot 1. The sweets
    // then take slot 2, and the bag is full for another key but not for another sweet.
    EXPECT_TRUE(bag.AddItemToSlot(0, Item("key"), 1));
    EXPECT_TRUE(bag.AddToFirstEmptySlot(Item("sweet"), 2));
    EXPECT_FALSE(bag.AddToFirstEmptySlot(Item("key"), 1));
    EXPECT_TRUE(bag.AddToFirstEmptySlot(Item("sweet"), 1));
    // The refused key raises no update, which leaves four.
    EXPECT_EQ(updates, 4);

    bag.RemoveFromSlot(0, 1);
    bag.RemoveFromSlot(2, 1);
    EXPECT_EQ(log.Take(LogLevel::Info, "Removing item Lid from slot0"), 1);
    // One call finds where a key could go, the freed slot 0, and the other where a key already is,
    // slot 1.
    EXPECT_EQ(bag.FindSlot(Item("key")), 0);
    EXPECT_EQ(bag.FindSlotOfExistingItem(Item("key")), 1);

    // The sweets join their stack in slot 2 instead of the empty slot asked for: 3 - 1 + 5 = 7.
    EXPECT_TRUE(bag.AddItemToSlot(0, Item("sweet"), 5));
    EXPECT_FALSE(bag.GetItemInSlot(0));
    EXPECT_EQ(bag.GetNumberInSlot(2), 7);
}

TEST_F(InventoryTest, ActionSlotsUseUpOnlyWhatIsConsumable) {
    Add("[{name: Belt, ActionStore: {}}]");
    auto& belt = Find<ActionStore>("/Belt");
    // The cup is no action and is not accepted. A consumable has no limit below that of int, and a
    // reusable action fits once per slot.
    EXPECT_EQ(belt.MaxAcceptable(Item("cup"), 0), 0);
    EXPECT_EQ(belt.MaxAcceptable(Item("sweet"), 0), std::numeric_limits<int>::max());
    EXPECT_EQ(belt.MaxAcceptable(Item("whistle"), 1), 1);

    belt.AddAction(Item("sweet"), 0, 1);
    belt.AddAction(Item("sweet"), 0, 1);
    // Slot 0 already holds sweets, so the whistle is turned away there and the two sweets remain.
    belt.AddAction(Item("whistle"), 0, 1);
    belt.AddAction(Item("whistle"), 1, 1);
    EXPECT_EQ(belt.MaxAcceptable(Item("whistle"), 1), 0);
    EXPECT_EQ(belt.MaxAcceptable(Item("sweet"), 1), 0);

    for (int use = 0; use < 3; ++use) {
        // Two sweets last for two uses and the third fails, while the whistle works all three
        // times.
        EXPECT_EQ(belt.Use(0, belt.Object()), use < 2);
        EXPECT_TRUE(belt.Use(1, belt.Object()));
    }
    EXPECT_EQ(log.Take(LogLevel::Info, "Using action: items/sweet"), 2);
}

TEST_F(InventoryTest, LookupKeepsTheFirstOfADuplicateAndOutlivesItsEngine) {
    files.Write("items/spare_key.yaml", "{type: ActionItem, itemID: key, pickup: items/lid}");
    // The second round runs on a new engine and must report the duplicate again, so the lookup is
    // rebuilt and does not hold on to the items of the old one.
    for (int run = 0; run < 2; ++run) {
        Services& services = Use<Scene>().Root().GetServices();
        EXPECT_EQ(InventoryItem::GetFromID(services, "key"), Item("key"));
        EXPECT_FALSE(InventoryItem::GetFromID(services, ""));
        EXPECT_EQ(log.Take(LogLevel::Error, "objects: items/key (EquipableItem) and items/spare_key (ActionItem)"), 1);
        Restart();
    }

    ActionItem blank;
    blank.OnBeforeSerialize(Use<Random>());
    const std::string id = blank.GetItemID();
    // An id is made only where there is none: the second call must leave it alone, or references
    // saved by id would break.
    blank.OnBeforeSerialize(Use<Random>());
    EXPECT_EQ(id.size(), 36U);
    EXPECT_EQ(blank.GetItemID(), id);
}

TEST_F(InventoryTest, SpawnersAndDroppersPutItemsIntoTheWorld) {
    Add(R"(
- name: Spawner
  position: [1, 2, 3]
  PickupSpawner: {_item: items/key, _number: 5, _startDeactivated: true, _startKinematic: true}
- {name: Dropper, position: [4, 0, 0], ItemDropper: {}}
)");
    EXPECT_TRUE(Loose("key").empty());
    EXPECT_FALSE(Object("/Spawner").IsActive());
    Find<PickupSpawner>("/Spawner").ActivatePickupObject();
    Run(0.2f);
    const Ref<Pickup> key = Loose("key").at(0);
    // A kinematic pickup does not fall, so after 0.2 s it is still exactly at the spawner.
    EXPECT_THAT(key->Position(), IsNear(Vec3(1, 2, 3), 1e-4f));
    // A number of 5 becomes 1 for a key, which does not stack. The sweets dropped below keep their
    // 5.
    EXPECT_EQ(key->GetNumber(), 1);
    EXPECT_FALSE(key->CanBePickedUp());
    EXPECT_EQ(log.Take(LogLevel::Warning, "There is no Inventory class in the scene"), 1);

    auto& dropper = Find<ItemDropper>("/Dropper");
    dropper.DropItem(Item("cup"));
    dropper.DropItem(Item("sweet"), 5);
    dropper.droppedItems[0]->DestroyPickup();
    Step();
    // The list keeps the entry of a destroyed pickup until this call, which follows a step so that
    // the destruction has been carried out.
    dropper.RemoveDestroyedDrops();
    ASSERT_EQ(dropper.droppedItems.size(), 1U);
    EXPECT_EQ(dropper.droppedItems[0]->GetNumber(), 5);
}

TEST_F(InventoryTest, AnItemWithoutItsWorldTemplateIsRefused) {
    // A key with nothing after it is null in YAML, so the field is present but empty. The refusal
    // must name the item's file, not the scene that refers to it.
    files.Write("items/ghost.yaml", "type: EquipableItem\nequipableTemplate: held/cup\npickup:\n");
    EXPECT_THAT(Refusal("[{Pickup: {item: items/ghost}}]"), AllOf(HasSubstr("ghost.yaml:"), HasSubstr("pickup")));
}

}  // namespace
}  // namespace quendrel
