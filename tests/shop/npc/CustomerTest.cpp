/*
 * Takes customers through a shop visit in a staged store and checks the state each one reaches.
 * Open comes first in every test, because Spawn goes through the CustomerManager instance that the
 * staged scene brings. Reaches then runs the engine until the state label matches, while dialogue,
 * CompleteOrder and ExitStall push a customer onwards.
 */
#include "engine/core/Clock.h"
#include "engine/data/Schema.h"
#include "engine/text/WorldText.h"
#include "player/items/InventoryItem.h"
#include "shop/npc/CustomerManager.h"
#include "shop/store/StoreManager.h"
#include "support/ConversationTest.h"

namespace quendrel {
namespace {

using testing::ElementsAre;

class CustomerTest : public ConversationTest {
protected:
    // Customer has static members such as OnAnyCustomerLeaving, which outlive a fixture, so the
    // class is reset before each test body.
    CustomerTest() { Customer::ResetStaticData(); }

    void Open() {
        Stage(R"(
- include: shop/store
- {name: Near, position: [0, 0, 3]}
- {name: Customers, position: [1, 0, 3], CustomerManager: {_spawnPoint: ., _fixedCustomerList: [customers/george]}}
)");
    }

    Customer& Spawn(const std::string& name, Ref<SceneObject> point = nullptr) {
        Template<Customer> source;
        source.Read(DataNode::Parse(name, name), {GetEngine().GetServices()});
        CustomerManager& manager = *CustomerManager::Instance;
        // A null point picks the overload without a place, which leaves the place to the manager.
        return point ? manager.SpawnCustomer(source, point) : manager.SpawnCustomer(source);
    }

    // A customer with no current state answers an empty text, so comparing it with a state name
    // fails instead of dereferencing null.
    static std::string State(const Customer& customer) {
        const CustomerState* state = customer._customerStateMachine.GetCurrentState();
        return state ? state->Label() : "";
    }

    // Takes the name without its prefix: "Leaving" is compared with the label
    // "CustomerState_Leaving".
    bool Reaches(const Customer& customer, const std::string& state) {
        return RunUntil([&] { return State(customer) == "CustomerState_" + state; });
    }
};

TEST_F(CustomerTest, OrdersWaitsThanksAndLeaves) {
    Open();
    std::vector<std::string> ordered;
    StoreManager::Instance->OnOrderReceived.Subscribe(this, [&](const StoreManager::OnOrderReceivedArgs& order) {
        for (const auto& item : order.OrderedItemList) ordered.push_back(item->Name());
    });
    int leavings = 0;
    Customer::OnAnyCustomerLeaving.Subscribe(this, [&] { ++leavings; });

    // Held as a Ref because the customer is gone before the test ends, and the Ref then tests
    // false.
    const Ref<Customer> george = Spawn("customers/george");
    Step();
    EXPECT_EQ(george->Object().Tag(), kUntagged);
    ASSERT_TRUE(Reaches(*george, "WaitingToGiveOrder"));
    EXPECT_THAT(george->Object().Forward(), IsNear(-kForward, 0.1f));
    // Completing an order that has not been given must change nothing.
    george->CompleteOrder();
    EXPECT_EQ(State(*george), "CustomerState_WaitingToGiveOrder");

    // The talk can be repeated, but a second report of the order would add more names to `ordered`
    // than the two expected.
    for (int time = 0; time < 2; ++time) {
        george->_interactableDialogue->Interact();
        EXPECT_EQ(HearOut(), "GeorgeOrder");
        Run(1.0f);  // Asked again once the presses that end a talk have passed.
    }
    EXPECT_THAT(ordered, ElementsAre("items/taro_tea_sealed", "items/matcha_tea_sealed"));

    george->CompleteOrder();
    EXPECT_EQ(HearOut(), "GeorgeThanks");
    ASSERT_TRUE(Reaches(*george, "Leaving"));
    Run(1.0f);
    EXPECT_EQ(george->Object().Tag(), kUntagged);

    ASSERT_TRUE(RunUntil([&] { return george->HasArrived(); }, 20.0f));
    // Time stands still for the game here, so the customer can only vanish if its removal counts
    // unscaled time.
    Use<Clock>().SetTimeScale(0.0f);
    Run(1.1f);
    EXPECT_FALSE(george);
    EXPECT_EQ(leavings, 1);
}

TEST_F(CustomerTest, WithoutAClosingConversationItLeavesAtOnceAndItsLabelKeepsUp) {
    files.Write("templates/curt.yaml", R"(
template: customers/regular
Customer: {_orderCompletedDialogue: ""}
children: [{name: State, ShowStateUI: {_shouldShowState: true}}]
)");
    Open();
    Customer& curt = Spawn("curt");
    const WorldText& label = *curt.Object().Find("State")->Get<WorldText>();
    Step();
    EXPECT_TRUE(label.IsRunning());
    EXPECT_EQ(label.Text(), "");
    ASSERT_TRUE(Reaches(curt, "WaitingToGiveOrder"));
    curt._interactableDialogue->Interact();
    HearOut();
    ASSERT_TRUE(Reaches(curt, "WaitingForOrder"));
    EXPECT_EQ(label.Text(), "CustomerState_WaitingForOrder");

    // Nothing runs between this call and the checks, so the state and its label must both change
    // within CompleteOrder.
    curt.CompleteOrder();
    EXPECT_EQ(State(curt), "CustomerState_Leaving");
    EXPECT_EQ(label.Text(), "CustomerState_Leaving");
}

TEST_F(CustomerTest, AReadyCopyIsHandedOutUntilItHasLeft) {
    Open();
    const Ref<Customer> ready = Spawn("customers/george", Object("/Near"));
    EXPECT_EQ(ready->Position(), Object("/Near").Position());
    // Asking without a point hands out the copy already standing at Near; a template with no such
    // copy gives a new customer each time.
    EXPECT_EQ(ready, &Spawn("customers/george"));
    EXPECT_NE(&Spawn("customers/regular"), &Spawn("customers/regular"));

    ready->ExitStall();
    EXPECT_NE(ready, &Spawn("customers/george"));
}

TEST_F(CustomerTest, LaterOnesQueueEvenWithoutASlotAndMoveUpInOrder) {
    Open();
    std::vector<Ref<Customer>> queue(4);
    for (Ref<Customer>& customer : queue) customer = Spawn("customers/regular");
    ASSERT_TRUE(Reaches(*queue[0], "WaitingToGiveOrder"));
    for (int place = 1; place < 4; ++place) EXPECT_TRUE(Reaches(*queue[place], "Queuing"));

    // The order of these calls matters to the scene: the front customer leaves, the store forgets
    // its order, and then the rest are told to move up. One place is freed, so queue[1] reaches
    // the counter and queue[2] goes on queuing.
    queue[0]->ExitStall();
    StoreManager::Instance->ClearCustomerOrder();
    StoreManager::Instance->NotifyCustomerToMoveUp();
    EXPECT_TRUE(Reaches(*queue[1], "WaitingToGiveOrder"));
    EXPECT_TRUE(Reaches(*queue[2], "Queuing"));
}

}  // namespace
}  // namespace quendrel
