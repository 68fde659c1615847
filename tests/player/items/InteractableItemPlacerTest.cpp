/*
 * Places held items on a shelf with two spots and checks where they land, which items it accepts
 * and how a faulty setup is refused. The shelf is built from text, with fields added per test, and
 * interacting with it takes the item out of the player's hand. Its receiver and a lamp serve to
 * show whether the shelf currently offers itself.
 */
#include "engine/physics/Body.h"
#include "player/items/InteractableItemPlacer.h"
#include "support/HandsTest.h"

namespace quendrel {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class InteractableItemPlacerTest : public HandsTest {
protected:
    // The fields are spliced into the placer's own braces. With none given a trailing comma
    // remains, which YAML allows in such a mapping.
    InteractableItemPlacer& AddShelf(const std::string& fields) {
        AddPlayer("", R"(
- {name: Lamp, active: false}
- name: Shelf
  position: [0, 1, 1]
  InteractReceiver: {}
  children:
    - {name: A, template: drinks/spot}
    - {name: B, template: drinks/spot, position: [0.5, 0, 0]}
  InteractableItemPlacer: {_placedItemTransformList: [A, B], _setIsKinematicUponPlacement: true, )" +
                          fields + "}");
        return Find<InteractableItemPlacer>("/Shelf");
    }
};

TEST_F(InteractableItemPlacerTest, FillsItsSpotsInOrderAndThenTheFirstAgain) {
    auto& shelf = AddShelf("");
    int placed = 0;
    InteractableItemPlacer::OnAnyItemPlaced.Subscribe(this, [&] { ++placed; });
    // A lies at the shelf's origin and B is 0.5 to the right. The third cup goes to A again,
    // although both spots are taken by then.
    for (const float x : {0.0f, 0.5f, 0.0f}) {
        Hold("cup");
        shelf.Interact();
        Run(0.5f);
        EXPECT_THAT(Loose("cup").back()->Position(), IsNear(Vec3(x, 1, 1), 1e-4f));
    }
    EXPECT_EQ(placed, 3);
    EXPECT_FALSE(shelf.IsThereEmptySlot());
}

TEST_F(InteractableItemPlacerTest, RefusesWhatItDoesNotListAndFollowsWhatItDoes) {
    auto& shelf = AddShelf(R"(
    _acceptedInventoryItemList: [items/cup], _localizedInteractErrorMessage: drinks.cups_only,
    _checkIfPlayerHoldingAcceptedItemAndEnableInteraction: true, _checkIfPlayerHoldingAcceptedItemAndHighlight: true,
    _eventsToInvokeBesidesHighlighting: [{target: /Lamp, call: SceneObject.SetActive, with: true}])");
    const auto& receiver = *shelf.Get<InteractReceiver>();
    Hold("lid");
    shelf.Interact();
    Step();
    EXPECT_THAT(Hint(), HasSubstr("A cup goes here"));
    // A refused item stays in the hand; only the hint tells the player why.
    EXPECT_TRUE(Hand().GetIsEquipped());
    EXPECT_FALSE(receiver.GetInteractableTag());
    EXPECT_FALSE(Object("/Lamp").IsActive());

    Hold("cup");
    // Receiver and lamp react to the change of item itself, with no step in between. After the cup
    // is placed the hand is empty, and the receiver is switched off again.
    EXPECT_TRUE(receiver.GetInteractableTag());
    EXPECT_TRUE(Object("/Lamp").IsActive());
    shelf.Interact();
    EXPECT_FALSE(receiver.GetInteractableTag());
}

TEST_F(InteractableItemPlacerTest, NeedsSpotsWithSensors) {
    const std::string placer = "- InteractReceiver: {}\n  InteractableItemPlacer:\n    _placedItemTransformList: ";
    EXPECT_THAT(Refusal(placer + "[]"), AllOf(HasSubstr("test.yaml:3"), HasSubstr("_placedItemTransformList")));
    // The list is on the third line of the text, which the message must point to. Here the dot
    // names the shelf itself as a spot, and it has no sensor.
    EXPECT_THAT(Refusal(placer + "[.]"), AllOf(HasSubstr("test.yaml:3"), HasSubstr("a Sensor on every spot")));
}

}  // namespace
}  // namespace quendrel
