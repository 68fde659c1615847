/*
 * Plays the shop from behind the counter and checks how orders are taken, handed over, paid and
 * shown, and how the queue moves. Most tests start the shop first, send orders to the store
 * manager, set drinks on the counter, then call DeliverOrders and SpawnDenomination in that order.
 * Results are read back from outside: the register's texts, the money lying about and the log. The
 * last test starts no shop and checks which store descriptions are refused on loading.
 */
#include "engine/data/AssetLibrary.h"
#include "engine/render/Aabb.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/text/WorldText.h"
#include "player/items/InventoryItem.h"
#include "player/items/Pickup.h"
#include "player/movement/Player.h"
#include "shell/settings/ResolutionManager.h"
#include "shop/npc/Customer.h"
#include "shop/npc/CustomerManager.h"
#include "shop/store/InteractableMoney.h"
#include "shop/store/StoreManager.h"
#include "support/ShopTest.h"

namespace quendrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class StoreTest : public ShopTest {
protected:
    // Comes before any use of StoreManager::Instance or of objects in the shop, since it starts
    // play. The drinks of SetOnCounter land 0.9 m in front of this place, at z = -1.4.
    Driver& StandBehindTheCounter() { return PlayFreeShop(StartPlace{{-0.5f, -2.3f}}); }

    Asset<InventoryItem> Item(const std::string& name) {
        return Use<AssetLibrary>().Load<InventoryItem>("items/" + name);
    }

    // Callers choose x 0.3 m apart (-0.25, 0.05, 0.35) so that drinks stand side by side. The 0.3
    // s of play gives the drink time to arrive before DeliverOrders looks for it. The Ref tests
    // false once the pickup is gone, which shows which drink was taken.
    Ref<Pickup> SetOnCounter(const std::string& name, float x) {
        const Ref<Pickup> pickup = Item(name)->SpawnPickup({x, 1.08f, -1.4f}, 1);
        Run(0.3f);
        return pickup;
    }

    /// Metres, however many lines the text takes.
    static float TallestLetter(WorldText& text) {
        // Each face of the mesh is taken as one letter and bounded by itself, so line breaks add
        // nothing to the result. A text without faces gives 0.
        const Mat4 toWorld = text.MeshToWorld();
        float tallest = 0.0f;
        for (const MeshSurface& surface : text.MeshToDraw(Vec3(0.0f))->Surfaces()) {
            for (const MeshFace& face : surface.faces) {
                Aabb letter;
                for (const MeshVertex& corner : face) letter.Add(corner.position);
                // The two points differ only in the letter's own y, and both go through the world
                // matrix, so scale and rotation count while translation cancels out.
                tallest =
                    std::max(tallest, glm::distance(toWorld * Vec4(letter.min, 1.0f),
                                                    toWorld * Vec4(letter.min.x, letter.max.y, letter.min.z, 1.0f)));
            }
        }
        return tallest;
    }

    // Follows the order of the children: heading, one text for each ordered item, "CASH", then the
    // amount. Tests rely on the amount being last when they call back().
    std::vector<std::string> RegisterTexts() {
        std::vector<std::string> texts;
        for (const auto& text : Object("/Register").GetAllInChildren<WorldText>()) texts.push_back(text->Text());
        return texts;
    }
};

TEST_F(StoreTest, OnlyAWholeOrderIsHandedOverAndTheLastDrinksSetDownGoFirst) {
    StandBehindTheCounter();
    StoreManager& store = *StoreManager::Instance;
    store.SendOrders({Item("milk_tea_sealed"), Item("taro_tea_sealed")});

    const auto first = SetOnCounter("milk_tea_sealed", -0.25f);
    store.DeliverOrders();
    EXPECT_EQ(log.Take(LogLevel::Info, "No Matching order numbers was detected"), 1);

    // Two drinks now match the order in number but not in kind, so nothing is handed over and both
    // rows stay on the register.
    const auto second = SetOnCounter("milk_tea_sealed", 0.05f);
    store.DeliverOrders();
    EXPECT_EQ(log.Take(LogLevel::Info, "No enough Items from item marked for deletion"), 1);
    EXPECT_THAT(RegisterTexts(), ElementsAre("ORDER", "Boba milk tea", "Taro milk tea", "CASH", "$0.00"));

    // The taro completes the order. Of the two milk teas, the one set down later goes with it and
    // the first stays.
    const auto taro = SetOnCounter("taro_tea_sealed", 0.35f);
    store.DeliverOrders();
    Run(0.3f);
    EXPECT_TRUE(first);
    EXPECT_FALSE(second || taro);
    EXPECT_THAT(RegisterTexts(), ElementsAre("ORDER", "CASH", "$0.00"));
}

// Through the coarse picture of the world, a name needs about seven of its lines to be read, at every size of the
// screen that the options offer.
TEST_F(StoreTest, EveryOrderOnTheRegisterCanBeReadFromTheMiddleOfTheContainers) {
    constexpr float kLeastLines = 7.0f;
    const std::vector<std::vector<std::string>> orders{{"taro_tea_sealed", "matcha_tea_sealed"}, {"milk_tea_sealed"}};
    for (const std::string language : {"zh", "en", "de", "ja", "ko", "ru"}) {
        for (const auto& order : orders) {
            // Each round starts afresh, and the language is set before play begins, so the
            // register is measured in that language from the start.
            Restart();
            options.language = language;
            StandBehindTheCounter();
            std::vector<Asset<InventoryItem>> items;
            for (const std::string& name : order) items.push_back(Item(name));
            StoreManager::Instance->SendOrders(items);
            Run(0.1f);

            // The picture's lines to a radian, at the middle of the player's view.
            const float halfView = glm::radians(Player::Instance->GetPlayerCamera()->fieldOfView) / 2.0f;
            const PostProcessProfile& look = *FindAll<PostProcessVolume>().front()->profile;
            // Sizes such as "1920x1080" count by what follows the x, here 1080. A set measures
            // each height once, however many widths share it.
            std::set<int> heights;
            for (const std::string& size : ResolutionManager::Instance->GetResolutionOptions())
                heights.insert(std::stoi(size.substr(size.find('x') + 1)));
            // Without heights the innermost loop would check nothing and the test would pass.
            ASSERT_FALSE(heights.empty());

            const auto rows = Object("/Register/Display/Order").GetAllInChildren<WorldText>();
            ASSERT_EQ(rows.size(), order.size());
            for (const Ref<WorldText>& row : rows) {
                const float height = TallestLetter(*row);
                const Vec3 eye = Object("/TaroTeaContainer").Position() + Vec3(0.0f, 0.6f, 0.7f);  // At arm's length.
                // Height over distance stands for the angle in radians, which is close enough for
                // something this small.
                const float angle = height / glm::distance(eye, row->Object().Position());
                for (const int screen : heights) {
                    // Division rounded up: with 4 screen lines to each picture line, 1080 gives
                    // 270 and 1082 gives 271.
                    const int pictureLines = (screen + look.LinesToEach(screen) - 1) / look.LinesToEach(screen);
                    // Half the picture's lines over the tangent of half the view is lines to a
                    // radian at the middle. With 270 lines and a 60 degree view that is about 234,
                    // so a letter needs about 0.03 radians to reach 7 lines.
                    const float lines = angle * static_cast<float>(pictureLines) / 2.0f / std::tan(halfView);
                    EXPECT_GE(lines, kLeastLines) << row->Text() << " on a screen " << screen << " high";
                }
            }
        }
    }
}

TEST_F(StoreTest, HoweverMuchMoneyIsLeftLyingItCanAllBeTakenFromBehindTheCounter) {
    Driver& driver = StandBehindTheCounter();
    StoreManager& store = *StoreManager::Instance;
    for (int order = 0; order < 5; ++order) {
        store.SendOrders({Item("matcha_tea_sealed"), Item("matcha_tea_sealed")});
        SetOnCounter("matcha_tea_sealed", 0.05f);
        SetOnCounter("matcha_tea_sealed", 0.35f);
        store.DeliverOrders();
        store.SpawnDenomination();
        // Gives each payment time to fall before the next one drops onto it.
        Run(2.0f);
    }
    ASSERT_EQ(FindAll<InteractableMoney>().size(), 25U);  // 18 is 10 + 5 + 1 + 1 + 1.

    // The list is fetched anew after each piece, as the taken one is gone. Taking the highest
    // first works down the pile from the top.
    for (auto money = FindAll<InteractableMoney>(); !money.empty(); money = FindAll<InteractableMoney>()) {
        driver.Use(std::ranges::max(money, {}, [](const auto& piece) { return piece->Position().y; })->Object());
        driver.Wait(0.6f);
    }
    // Five orders at 18 each.
    EXPECT_EQ(RegisterTexts().back(), "$90.00");
}

TEST_F(StoreTest, WhatNoCoinCanPayIsCarriedOverToTheNextOrder) {
    files.Write("items/odd.yaml",
                "{type: EquipableItem, sellValue: 3, pickup: items/cup, equipableTemplate: held/cup}");
    StandBehindTheCounter();
    // This store manager pays only in fives but keeps the shop's own tray and hand-over area, so
    // drinks on the counter still count.
    Add(R"(
- StoreManager:
    _moneySpawnPosition: /Store/Tray/Drop
    _triggerSensor: /Store/HandOverArea
    _exitDestination: .
    _queuePositions: [{_position: .}]
    _denominations: [{_value: 5, _denominationTemplate: money/note_5}]
)");
    // The first order owes 3, too little for a note. The second brings it to 6, which pays one
    // note and leaves 1. Something is left over both times, hence two errors in the log.
    for (const std::size_t notes : {0U, 1U}) {
        StoreManager::Instance->SendOrders({Item("odd")});
        SetOnCounter("odd", 0.05f);
        StoreManager::Instance->DeliverOrders();
        StoreManager::Instance->SpawnDenomination();
        Run(0.3f);
        EXPECT_EQ(FindAll<InteractableMoney>().size(), notes);
    }
    EXPECT_EQ(log.Take(LogLevel::Error, "Remaining value cannot be matched by available denominations!"), 2);
}

TEST_F(StoreTest, AnAbsurdPriceIsPaidInFullWithFewPieces) {
    files.Write("items/dear.yaml",
                "{type: EquipableItem, sellValue: 900, pickup: items/cup, equipableTemplate: held/cup}");
    StandBehindTheCounter();
    StoreManager::Instance->SendOrders({Item("dear")});
    SetOnCounter("dear", 0.05f);
    StoreManager::Instance->DeliverOrders();
    StoreManager::Instance->SpawnDenomination();
    // A single step, so the pieces are counted as soon as they are out.
    Step();

    EXPECT_EQ(FindAll<InteractableMoney>().size(), 40U);
    // Calls Interact directly, so the sum does not depend on what the player can reach.
    for (const auto& piece : FindAll<InteractableMoney>()) piece->Interact();
    Run(1.0f);
    EXPECT_EQ(RegisterTexts().back(), "$900.00");
}

TEST_F(StoreTest, TheQueueFillsInOrderAndClosesUpOnceTheCounterIsFree) {
    StandBehindTheCounter();
    StoreManager& store = *StoreManager::Instance;
    Template<Customer> regular;
    regular.Read(DataNode::Parse("customers/regular", "test"), {GetEngine().GetServices()});
    std::vector<Ref<Customer>> queue(3);
    for (Ref<Customer>& customer : queue) customer = regular.Instantiate({.position = Vec3(0, 0, 3)});
    Step();

    // Starts at 0 so that the change to kNoQueueIndex can be seen. All three places are taken by
    // now.
    int index = 0;
    EXPECT_FALSE(store.GetOpenQueuePosition(*queue[0], index));
    EXPECT_EQ(index, StoreManager::kNoQueueIndex);
    // The first customer's order still stands, so moving up changes nothing until
    // ClearCustomerOrder is called.
    store.NotifyCustomerToMoveUp();
    EXPECT_EQ(store.GetFirstQueueCustomer(), queue[0]);

    store.ClearCustomerOrder();
    store.NotifyCustomerToMoveUp();
    EXPECT_EQ(store.GetFirstQueueCustomer(), queue[1]);
    // With everyone one place forward, the last of the three places, index 2, is free.
    EXPECT_TRUE(store.GetOpenQueuePosition(*queue[0], index));
    EXPECT_EQ(index, 2);
}

TEST_F(StoreTest, AStoreThatCouldNotWorkIsRefused) {
    const std::string store = R"(- BoxCollider: {trigger: true}
  Sensor: {}
  StoreManager:
    {_moneySpawnPosition: ., _triggerSensor: ., _exitDestination: .,
)";
    // An empty list counts as no value given.
    EXPECT_THAT(
        Refusal(store + "_queuePositions: [], _denominations: [{_value: 1, _denominationTemplate: money/coin}]}"),
        HasSubstr("test.yaml:5: expected a value for StoreManager._queuePositions"));
    EXPECT_THAT(Refusal(store + "_denominations: [{_value: 0, _denominationTemplate: money/coin}]}"),
                HasSubstr("test.yaml:5: Denomination._value: expected a number of at least 0.01"));
}

}  // namespace
}  // namespace quendrel
