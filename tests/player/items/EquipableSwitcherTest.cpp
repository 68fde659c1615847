/*
 * Puts items into the player's hand by name, then drops, swaps, forbids or restores them, and
 * checks the hand, the world and the hud together. An item that leaves the hand may end as a loose
 * pickup or simply vanish, so the tests count both the objects under the hand and the pickups of
 * that name. Item names also select behaviour: some can be thrown, some cannot, and some cannot be
 * equipped at all. The last test covers a separate hand component with its own root.
 */
#include "engine/physics/Body.h"
#include "player/items/Inventory.h"
#include "player/items/WeaponHand.h"
#include "player/movement/Player.h"
#include "support/HandsTest.h"

namespace quendrel {
namespace {

class EquipableSwitcherTest : public HandsTest {
protected:
    void SetUp() override { AddPlayer(); }

    // Counts the objects under the hand itself, so a leftover from an earlier item shows up even
    // when the equipped item is reported correctly.
    std::size_t ObjectsInHand() { return Hand().GetWeaponRootPosition()->Children().size(); }
    bool IsDropHintShown() { return Object("/Hud/ControlHints/Drop").IsActive(); }
};

TEST_F(EquipableSwitcherTest, AThrownItemIsLockedForHalfASecond) {
    std::string events;
    Hand().OnDrop.Subscribe(this, [&] { events += "drop "; });
    Hand().OnUnequipItem.Subscribe(this, [&](Asset<InventoryItem> item) { events += item->Name(); });
    Hold("cup");
    EXPECT_TRUE(IsDropHintShown());

    PressDrop();
    // The drop is announced before the unequip, and the unequip still carries the item that has
    // left.
    EXPECT_EQ(events, "drop items/cup");
    EXPECT_FALSE(IsDropHintShown());
    SceneObject& cup = Loose("cup").at(0)->Object();
    const Layer inFlight = cup.GetLayer();
    Run(0.4f);
    EXPECT_GT(cup.Position().z, 1.5f);
    EXPECT_EQ(cup.Tag(), kUntagged);
    // 0.4 + 0.15 s is just past the half second: the tag returns and the layer is no longer the
    // one used in flight.
    Run(0.15f);
    EXPECT_EQ(cup.Tag(), "Interactable");
    EXPECT_NE(cup.GetLayer(), inFlight);

    Hold("lid");
    PressDrop();
    Loose("lid").at(0)->DestroyPickup();
    Run(1.0f);  // Its unlock finds nothing, and logs no error.
}

TEST_F(EquipableSwitcherTest, CloseToAWallTheItemIsSetAgainstIt) {
    // The wall is 0.2 thick and centred at z = 0.6, so its near face is at 0.5.
    Add("[{position: [0, 1.5, 0.6], BoxCollider: {size: [3, 3, 0.2]}}]");
    Hold("cup");
    Hand().DropItem();
    const Ref<Pickup> cup = Loose("cup").at(0);
    EXPECT_NEAR(cup->Position().z, 0.5f - 0.045f - 0.015f, 0.01f);  // Its radius, and the gap that it is seen apart by.
    // Set down rather than thrown, the item can be taken at once, without the half second of lock.
    EXPECT_EQ(cup->Object().Tag(), "Interactable");
    Run(0.2f);
    EXPECT_NEAR(cup->Get<Body>()->Velocity().z, 0.0f, 0.05f);
}

TEST_F(EquipableSwitcherTest, ANewItemAlwaysEndsAloneInTheHand) {
    struct Case {
        const char* held;
        bool areActionsAllowed;
        std::size_t thrown;
    };
    // Only the cup is thrown out by the new item. The lid is not, because actions are forbidden at
    // that moment, and the key and the ring vanish from the hand even though they are allowed. In
    // all four cases the new item takes over.
    for (const auto& [held, areActionsAllowed, thrown] :
         {Case{"cup", true, 1}, {"lid", false, 0}, {"key", true, 0}, {"ring", true, 0}}) {
        SCOPED_TRACE(held);
        Hand().UnequipItem();
        Hold(held);
        if (!areActionsAllowed) Hand().DisallowActions();
        Hold("taro_tea");
        Hand().AllowActions();
        EXPECT_EQ(Hand().GetEquippedWeapon(), Item("taro_tea"));
        EXPECT_EQ(ObjectsInHand(), 1U);
        EXPECT_EQ(Loose(held).size(), thrown);
    }
}

TEST_F(EquipableSwitcherTest, NothingLeavesTheHandWhileThatIsForbidden) {
    Hold("cup");
    Hand().DisallowActions();
    EXPECT_FALSE(IsDropHintShown());
    PressDrop();
    // Dropping, placing and destroying are three separate ways out of the hand, and the ban has to
    // stop all of them.
    Hand().PlaceItem(Hand().Object(), false);
    Hand().DestroyItem();
    Hand().AllowActions();
    EXPECT_TRUE(Hand().GetIsEquipped());
    EXPECT_TRUE(IsDropHintShown());

    Hold("ring");
    // With actions allowed the ring still stays and the hint remains hidden, so here it is the
    // item itself that rules out the drop.
    Hand().AllowActions();
    PressDrop();
    EXPECT_EQ(Hand().GetEquippedWeapon(), Item("ring"));
    EXPECT_FALSE(IsDropHintShown());
}

TEST_F(EquipableSwitcherTest, NumberKeysDrawFromTheInventoryAndADropEmptiesTheSlot) {
    Inventory& inventory = *FindAll<Inventory>().at(0);
    inventory.AddToFirstEmptySlot(Item("sweet"), 1);
    inventory.AddToFirstEmptySlot(Item("key"), 1);
    // Keys count from 1 and slots from 0, so key 3 asks for slot 2, which is empty. Key 1 finds
    // the sweet, which does not go into the hand.
    PressKey('3');
    PressKey('1');
    EXPECT_EQ(log.Take(LogLevel::Info, "No Item in Slot 2"), 1);
    EXPECT_FALSE(Hand().GetIsEquipped());

    PressKey('2');
    const Ref<SceneObject> inHand = Hand().GetEquippedWeaponTemplate();
    PressKey('2');
    // The reference still holds after the second press, so choosing the item already in hand does
    // not replace its object.
    EXPECT_TRUE(inHand);

    PressDrop();
    // The drop moves the item: it leaves the inventory and lies in the world once.
    EXPECT_FALSE(inventory.HasItem(Item("key")));
    EXPECT_EQ(Loose("key").size(), 1U);
}

TEST_F(EquipableSwitcherTest, RestoringLeavesExactlyTheSavedItem) {
    const std::any empty = Hand().CaptureState();
    Hold("lid");
    const std::any withLid = Hand().CaptureState();
    Hand().UnequipItem();
    Hold("cup");

    Hand().RestoreState(withLid);
    Step();
    EXPECT_EQ(Hand().GetEquippedWeapon(), Item("lid"));
    EXPECT_EQ(ObjectsInHand(), 1U);
    // Restoring removes the held cup without throwing it, otherwise a pickup would remain that the
    // saved state does not know.
    EXPECT_TRUE(Loose("cup").empty());

    Hand().RestoreState(empty);
    Step();
    EXPECT_EQ(ObjectsInHand(), 0U);
}

using WeaponHandTest = HandsTest;

TEST_F(WeaponHandTest, TakesNothingElseWhileItSwitchesOrHolds) {
    AddPlayer("WeaponHand: {weaponRoot: /Holster}", "- name: Holster");
    auto& hand = *Player::Instance->Get<WeaponHand>();
    // Refers to the live list of children, so its size follows the holster through the test.
    const auto& drawn = Object("/Holster").Children();
    hand.TryEquipToWeaponHand(Equipable("cup"));
    Run(0.9f);
    // After 0.9 s the switch to the cup is still under way, and 0.2 s later the cup is held. Both
    // requests for the lid are turned down, which leaves one change in the log and one object.
    hand.TryEquipToWeaponHand(Equipable("lid"));
    Run(0.2f);
    hand.TryEquipToWeaponHand(Equipable("lid"));
    EXPECT_EQ(log.Take(LogLevel::Info, "Equipped Weapon is different, so change"), 1);
    EXPECT_EQ(drawn.size(), 1U);

    hand.UnequipWeapon();
    hand.TryEquipToWeaponHand(Equipable("lid"));
    EXPECT_EQ(drawn.size(), 2U);
}

}  // namespace
}  // namespace quendrel
