/*
 * Makes drinks by hand in the shop, once in each style of play: cups, lids and teas are taken,
 * filled, sealed, thrown and put down through the Driver. Take and PutOn wait for the hand to
 * change, so the steps can follow each other without waits of their own. Things that lie about are
 * found by the name of their item with Loose, which makes it matter what earlier steps have left
 * behind.
 */
#include "engine/data/Schema.h"
#include "engine/physics/Sensor.h"
#include "engine/render/Camera.h"
#include "player/items/EquipableSwitcher.h"
#include "player/items/InteractablePickup.h"
#include "player/movement/Player.h"
#include "shop/drinks/LiquidFillCup.h"
#include "support/DrawnSurfaces.h"
#include "support/ShopTest.h"

namespace quendrel {
namespace {

class HandsAtWorkTest : public ShopTest, public testing::WithParamInterface<PlayStyle> {
protected:
    // The style has to be set before the shop is played. The pointer stays good for the whole
    // test, as no test here plays a second scene.
    void SetUp() override {
        style = GetParam();
        driver = &PlayFreeShop(StartPlace{{-1.0f, -2.45f}, 180.0f});
    }

    // Gives the full name, such as "items/cup", and an empty string for an empty hand, which PutOn
    // waits for.
    static std::string Held() {
        const auto item = EquipableSwitcher::Instance->GetEquippedWeapon();
        return item ? item->Name() : "";
    }

    /// The oldest of them that lies about.
    Ref<SceneObject> Loose(const std::string& item) {
        // The first match wins, and a null Ref means that there is none. Callers poll for that to
        // see a drink appear.
        for (const auto& pickup : FindAll<InteractablePickup>()) {
            if (pickup->Get<Pickup>()->GetItem()->Name() == item) return pickup->Object();
        }
        return nullptr;
    }

    // The item is named apart from the source because the two can differ: using /CupBox puts
    // "items/cup" in the hand.
    void Take(Ref<SceneObject> source, const std::string& item) {
        driver->Use(source);
        driver->WaitFor(
            item + " in the hand", [&] { return Held() == item; }, 1.0f);
    }

    // Judges by the empty hand alone, so it serves for the counter and the cup areas as well as
    // for the bin. Where the thing ended up is for the caller to check.
    void PutOn(const std::string& placer) {
        driver->Use(placer);
        driver->WaitFor(
            "an empty hand", [] { return Held().empty(); }, 1.0f);
    }

    /// The container's own collider, and not its cup area's.
    void Pour(const std::string& container) {
        driver->LookAt(Object(container).Position() + kUp * 0.45f);
        driver->Use();
    }

    // Needs an empty hand and no other cup lying about, since Loose would find the older one and
    // its fill would be read instead. One second into the pouring the cup is still a cup, about
    // 0.45 full; then the tea takes its place, and that new object is returned.
    Ref<SceneObject> MakeOpenTea(const std::string& container, const std::string& tea) {
        Take(Object("/CupBox"), "items/cup");
        PutOn(container + "/CupArea");
        Pour(container);
        driver->Wait(1.0f);
        EXPECT_NEAR(Loose("items/cup")->GetInChildren<LiquidFillCup>()->FillAmount(), 0.45f, 0.02f);
        driver->WaitFor(
            tea, [&] { return static_cast<bool>(Loose(tea)); }, 3.0f);
        return Loose(tea);
    }

    Driver* driver = nullptr;
};

TEST_P(HandsAtWorkTest, ACupIsTakenThrownPickedUpAndSetOnTheCounter) {
    Take(Object("/CupBox"), "items/cup");
    const Vec3 seenAt = Player::Instance->GetWeaponCamera()->WorldToClip() *
                        Vec4(EquipableSwitcher::Instance->GetEquippedWeaponTemplate()->Position(), 1.0f);
    EXPECT_LT(std::max(std::abs(seenAt.x), std::abs(seenAt.y)), seenAt.z);

    // Aims at a spot in the open, so that the cup falls to the floor, where it must lie below 0.1
    // and still be within reach of a pickup.
    driver->LookAt({2.0f, 0.5f, -2.45f});
    driver->Drop();
    driver->Wait(4.0f);
    EXPECT_LT(Loose("items/cup")->Position().y, 0.1f);
    Take(Loose("items/cup"), "items/cup");

    PutOn("/HandOver");
    driver->Wait(2.0f);
    // The cup has to sit exactly on the marked middle two seconds later, so it may neither be put
    // down askew nor drift off.
    EXPECT_THAT(Loose("items/cup")->Position(), IsNear(Object("/HandOver/Middle").Position(), 1e-3f));
    Take(Loose("items/cup"), "items/cup");
}

TEST_P(HandsAtWorkTest, EachContainerMakesItsDrink) {
    for (const auto& [container, tea] : {std::pair<std::string, std::string>{"/MilkTeaContainer", "items/milk_tea"},
                                         {"/TaroTeaContainer", "items/taro_tea"},
                                         {"/MatchaTeaContainer", "items/matcha_tea"}}) {
        const Ref<SceneObject> open = MakeOpenTea(container, tea);
        Take(Object("/LidBox"), "items/lid");
        // Fetching the lid takes a while, in which the open tea may not move from its spot.
        EXPECT_THAT(open->Position(), IsNear(Object(container + "/CupArea/Spot").Position(), 0.005f));
        driver->Use(open);
        driver->WaitFor(
            "the lid", [&] { return static_cast<bool>(Loose(tea + "_sealed")); }, 1.0f);
        // The lowest drawn corner of the container over the spot, and the top of the straw.
        const Vec3 spot = Object(container + "/CupArea/Spot").Position();
        float spout = std::numeric_limits<float>::max();
        for (const DrawnTriangle& triangle : DrawnTriangles(Object(container + "/Look"))) {
            for (const Vec3& corner : triangle.corners) {
                // Only corners close to the vertical line through the spot count, and only those
                // more than 0.1 above it, which leaves out what the cup stands on.
                if (corner.y > spot.y + 0.1f && glm::distance(Vec2(corner.x, corner.z), Vec2(spot.x, spot.z)) < 0.04f)
                    spout = std::min(spout, corner.y);
            }
        }
        const float straw = BoundsOf(DrawnTriangles(*Loose(tea + "_sealed"))).max.y;
        // With the spout at a height of 1.30, say, the straw would have to end below 1.26.
        EXPECT_LT(straw, spout - 0.04f) << "Seen from above, the straw is in the spout";
        Take(Loose(tea + "_sealed"), tea + "_sealed");
        // Empties the hand, which the next container's cup needs.
        PutOn("/HandOver");
    }
}

TEST_P(HandsAtWorkTest, ATeaPickedUpTooEarlyCanBeSetDownAndSealed) {
    // The tea leaves the cup area without a lid; sealing has to work on the counter too.
    Take(MakeOpenTea("/TaroTeaContainer", "items/taro_tea"), "items/taro_tea");
    PutOn("/HandOver");
    Take(Object("/LidBox"), "items/lid");
    driver->Use(Loose("items/taro_tea"));
    Take(Loose("items/taro_tea_sealed"), "items/taro_tea_sealed");
}

TEST_P(HandsAtWorkTest, AKnockedTeaSpillsAndTheContainerWorksOn) {
    const Ref<SceneObject> tea = MakeOpenTea("/TaroTeaContainer", "items/taro_tea");
    Take(Object("/CupBox"), "items/cup");
    driver->WalkTo({-0.75f, -2.88f});
    driver->LookAt(tea->Position() + kUp * 0.2f);
    driver->Drop();
    // The Ref turns false once its object is gone, so this waits for the open tea to be destroyed.
    driver->WaitFor(
        "the spill", [&] { return !tea; }, 3.0f);
    EXPECT_EQ(log.Take(LogLevel::Info, "Rotation exceeded the threshold!"), 1);

    driver->Wait(3.0f);
    // Two cups lie about now, the thrown one and one left by the spill. Both must go before
    // MakeOpenTea, which would otherwise find one of them in place of its new cup.
    for (int cups = 0; cups < 2; ++cups) {
        Take(Loose("items/cup"), "items/cup");
        PutOn("/TrashCan");
    }
    MakeOpenTea("/TaroTeaContainer", "items/taro_tea");
}

TEST_P(HandsAtWorkTest, AClutteredCupAreaCanBeCleared) {
    const Sensor& spot = Find<Sensor>("/TaroTeaContainer/CupArea/Spot");
    for (const char* junk : {"lid", "lid", "milk_tea_sealed", "cup", "cup", "matcha_tea", "lid"}) {
        const auto item = Use<AssetLibrary>().Load<EquipableItem>(std::string("items/") + junk);
        EquipableSwitcher::Instance->TryEquipNewItem(item);
        // Puts each thing on the spot directly, without aiming, so that they pile up in a way that
        // a player could hardly manage.
        EquipableSwitcher::Instance->PlaceItem(spot.Object(), false);
        driver->Wait(0.5f);
    }
    driver->Wait(3.0f);
    ASSERT_FALSE(spot.Detections().empty());
    // The list changes as things are taken away, so each round asks the sensor afresh for its last
    // entry.
    while (!spot.Detections().empty()) {
        driver->Use(spot.Detections().back());
        driver->Wait(0.3f);
        PutOn("/TrashCan");
    }
}

TEST_P(HandsAtWorkTest, TheRecipeScreenIsVisitedAndLeftWithTheCupStillInHand) {
    Take(Object("/CupBox"), "items/cup");
    driver->Use("/RecipeScreen");
    driver->Wait(1.0f);
    const Camera& eye = *Player::Instance->GetPlayerCamera();
    EXPECT_THAT(eye.Position(), IsNear(Object("/RecipeScreen/ScreenCamera").Position(), 0.01f));

    // At the screen, the drop control leaves it and must not throw the cup; the check of the hand
    // below tells the two apart.
    driver->Drop();
    driver->Wait(1.0f);
    EXPECT_THAT(eye.Position(), IsNear(Object("/PlayerView").Position(), 0.1f));
    EXPECT_EQ(Held(), "items/cup");
    PutOn("/HandOver");
}

// Names each run after its style, so that a failure shows which one it was.
INSTANTIATE_TEST_SUITE_P(, HandsAtWorkTest, testing::Values(PlayStyle::Touch, PlayStyle::Desk),
                         [](const auto& test) { return std::string(EnumName(test.param)); });

}  // namespace
}  // namespace quendrel
