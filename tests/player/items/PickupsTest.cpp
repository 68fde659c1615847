/*
 * Plays through picking things up: the tests put an item, a box or a run-over prize in the scene,
 * have the player aim and press use, and let simulated time pass. What came of it is read from the
 * hand, the inventory slots, the count that blocks interaction and whether the pickup still
 * exists. Checks that follow a press need time in between, since an item reaches the hand after a
 * flight.
 */
#include "player/interaction/PlayerInteractor.h"
#include "player/items/InteractablePickup.h"
#include "player/items/InteractablePickupBox.h"
#include "player/items/Inventory.h"
#include "player/movement/Player.h"
#include "player/movement/PlayerGameplayTags.h"
#include "support/HandsTest.h"

namespace quendrel {
namespace {

class PickupsTest : public HandsTest {
protected:
    Pickup& LayDown(const std::string& item) {
        Pickup& pickup = Item(item)->SpawnPickup({0.0f, 0.08f, 0.9f}, 1);
        Run(0.3f);
        // Aims after the 0.3 s run, at where the item is by then and not at where it was spawned.
        AimAt(pickup.Position());
        return pickup;
    }

    Inventory& Bag() { return *FindAll<Inventory>().at(0); }
    static int Blocks() { return Player::Instance->GetPlayerGameplayTags()->GetTagInteractionBlocker(); }
};

TEST_F(PickupsTest, AnItemFliesToTheHandWhileInteractionIsBlocked) {
    AddPlayer();
    int announced = 0;
    InteractablePickup::OnAnyPickup.Subscribe(this, [&] { ++announced; });
    const Ref<Pickup> key = LayDown("key");

    PressUse();
    Run(0.1f);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(Blocks(), 1);
    // At 0.1 s the key is on its way: announced and off the ground, but not yet in the hand.
    EXPECT_GT(key->Position().y, 0.5f);
    EXPECT_FALSE(Hand().GetIsEquipped());

    // At 0.22 s in all, the flight is over: the block is back to 0 and the pickup is gone, so its
    // Ref tests false.
    Run(0.12f);
    EXPECT_EQ(Hand().GetEquippedWeapon(), Item("key"));
    EXPECT_EQ(Bag().GetNumberInSlot(0), 1);
    EXPECT_EQ(Blocks(), 0);
    EXPECT_FALSE(key);
}

TEST_F(PickupsTest, AnItemDestroyedInFlightGivesInteractionBack) {
    AddPlayer();
    Pickup& cup = LayDown("cup");
    PressUse();
    // Takes away the very object whose arrival would have ended the block.
    cup.DestroyPickup();
    Run(0.3f);
    EXPECT_EQ(Blocks(), 0);
    EXPECT_FALSE(Hand().GetIsEquipped());
}

TEST_F(PickupsTest, AFullInventoryRefusesEvenWhatIsNeverStored) {
    AddPlayer("Inventory: {inventorySize: 1}");
    Bag().AddToFirstEmptySlot(Item("key"), 1);
    const Ref<Pickup> cup = LayDown("cup");
    PressUse();
    Run(0.3f);
    EXPECT_TRUE(cup);
}

TEST_F(PickupsTest, TheSceneCanForbidReplacingTheHeldItem) {
    AddPlayer("EquipableSwitcher: {_disallowingReplacingEquippedItem: true}");
    Hold("cup");
    LayDown("key");
    PressUse();
    Run(0.3f);
    EXPECT_EQ(Hand().GetEquippedWeapon(), Item("cup"));
}

TEST_F(PickupsTest, ABoxStaysWhateverItHandsOut) {
    AddPlayer("", R"(
- {name: Keys, template: drinks/box, position: [0.6, 1, 1], InteractablePickupBox: {_item: items/key}}
- {name: Sweets, template: drinks/box, position: [-0.6, 1, 1], InteractablePickupBox: {_item: items/sweet}}
)");
    // The second key goes to slot 1, while the two sweets share slot 2 and raise its number to 2.
    for (const char* box : {"/Keys", "/Keys", "/Sweets", "/Sweets"}) {
        AimAt(Object(box).Position() + kUp * 0.1f);
        PressUse();
        Run(0.3f);
    }
    EXPECT_EQ(Hand().GetEquippedWeapon(), Item("key"));
    EXPECT_EQ(Bag().GetItemInSlot(1), Item("key"));
    EXPECT_EQ(Bag().GetNumberInSlot(2), 2);
    EXPECT_TRUE(Loose("key").empty());
}

TEST_F(PickupsTest, ARunOverPickupAnswersOnlyToThePlayerAndThenGoes) {
    AddPlayer("", R"(
- {name: Prize, position: [0, 0.5, 3], BoxCollider: {trigger: true}, Pickup: {item: items/cup}, RunOverPickup: {}}
- {template: items/lid, position: [0, 0.5, 3]}
)");
    const Ref<SceneObject> prize = Object("/Prize");
    // The lid lies in the prize's trigger all this time and must not set it off.
    Run(0.2f);
    EXPECT_FALSE(Hand().GetIsEquipped());

    prize->SetPosition(Hand().Position());
    Run(0.1f);
    EXPECT_EQ(Hand().GetEquippedWeapon(), Item("cup"));
    EXPECT_FALSE(prize);
}

}  // namespace
}  // namespace quendrel
