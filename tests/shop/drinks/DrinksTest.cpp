/*
 * Checks the drink container, the lid and spilling, with real pickups standing on the urn's spot.
 * Pouring raises the liquid in game time, blocks the urn and the cup meanwhile, and then replaces
 * the cup with the recipe's output. A Ref to a pickup turns false once it is gone, which is how
 * the cases notice a swap, a seal or a spill. The tilt limit is tested on its own at the end.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/render/ParticleEffect.h"
#include "shop/drinks/DrinkContainer.h"
#include "shop/drinks/LiquidFillCup.h"
#include "shop/drinks/MilkTea.h"
#include "shop/drinks/Tipping.h"
#include "support/HandsTest.h"

namespace quendrel {
namespace {

using testing::HasSubstr;

class DrinksTest : public HandsTest {
protected:
    void SetUp() override {
        AddPlayer("", R"(
- {template: audio/sound_manager}
- name: Urn
  template: drinks/container
  position: [0, 0, 1.2]
  rotation: [0, 180, 0]
  DrinkContainer:
    _acceptedItems: [items/cup, items/matcha_tea, items/key]
    _drinkConversionRecipeList: [{_inputItem: items/cup, _outputItem: items/taro_tea}]
)");
    }

    Vec3 Spot() { return Object("/Urn/CupArea/Spot").Position(); }

    // Puts an item on the spot and gives it 0.3 s to settle. A fresh tea that is tipped over can
    // be gone by the time this returns.
    Ref<Pickup> Stand(const std::string& item, const Vec3& euler = Vec3(0.0f)) {
        const Ref<Pickup> pickup = Item(item)->SpawnPickup(Spot(), FromEuler(euler), 1);
        Run(0.3f);
        return pickup;
    }

    void Pour() { Find<DrinkContainer>("/Urn").Interact(); }
    bool IsPouring() { return Find<ParticleEffect>("/Urn/Stream").IsPlaying(); }
    bool HasSoundOnLoan() { return !FindAll<AudioSource>().empty(); }
};

TEST_F(DrinksTest, AFillRaisesTheLevelInGameTimeAndSwapsTheCupForTheDrink) {
    const Ref<Pickup> cup = Stand("cup", {0, 0, 90});
    const auto liquid = cup->Object().GetInChildren<LiquidFillCup>();
    Pour();
    // The cup was spawned lying on its side; pouring stands it up at once.
    EXPECT_THAT(cup->Object().Up(), IsNear(kUp, 1e-4f));
    EXPECT_EQ(log.Take(LogLevel::Info, "出奶茶2True"), 1);

    Run(1.0f);
    Use<Clock>().SetTimeScale(0.0f);
    // With game time stopped the level must not move, however long real time runs on, and the pour
    // stays unfinished.
    Run(5.0f);
    EXPECT_NEAR(liquid->FillAmount(), 0.45f, 0.01f);
    EXPECT_TRUE(IsPouring());
    EXPECT_EQ(Object("/Urn").Tag(), kUntagged);
    EXPECT_EQ(cup->Object().Tag(), kUntagged);

    Use<Clock>().SetTimeScale(1.0f);
    Run(2.05f);
    EXPECT_FALSE(cup);
    EXPECT_THAT(Loose("taro_tea").at(0)->Position(), IsNear(Spot(), 0.02f));
    EXPECT_FALSE(IsPouring());
    EXPECT_EQ(Object("/Urn").Tag(), "Interactable");
    // The pour sound outlasts the fill and is given back within about two seconds.
    EXPECT_TRUE(HasSoundOnLoan());
    Run(2.05f);
    EXPECT_FALSE(HasSoundOnLoan());
}

TEST_F(DrinksTest, ACupThatVanishesEndsTheFillWithoutADrink) {
    const Ref<Pickup> cup = Stand("cup");
    Pour();
    Run(0.2f);
    cup->DestroyPickup();
    Run(0.1f);
    EXPECT_FALSE(IsPouring());
    EXPECT_EQ(Object("/Urn").Tag(), "Interactable");
    Run(2.0f);
    EXPECT_FALSE(HasSoundOnLoan());
    // By now 3.3 s have passed since pouring began, longer than a full fill takes, so a drink can
    // no longer turn up late.
    Run(1.0f);
    EXPECT_TRUE(Loose("taro_tea").empty());
}

TEST_F(DrinksTest, WhatCannotBeFilledLeavesTheContainerUsable) {
    struct Case {
        const char* item;
        const char* error;
        bool showsHint;
    };
    // The key has no liquid to fill, the matcha tea has no recipe, and the lid is not accepted at
    // all, which gives a hint but no error.
    for (const auto& [item, error, showsHint] : {Case{"key", "LiquidFillCup component not found", false},
                                                 {"matcha_tea", "No recipe takes items/matcha_tea", true},
                                                 {"lid", nullptr, true}}) {
        SCOPED_TRACE(item);
        const Ref<Pickup> pickup = Stand(item);
        Pour();
        Step();
        // A null error means that none is expected, and it must not be turned into a string.
        EXPECT_EQ(log.Take(LogLevel::Error, error ? error : ""), error ? 1 : 0);
        EXPECT_EQ(Hint().empty(), !showsHint);
        EXPECT_FALSE(IsPouring());
        EXPECT_EQ(Object("/Urn").Tag(), "Interactable");
        // Clears the spot so that the next item stands there alone.
        pickup->DestroyPickup();
        Run(3.1f);
    }
}

TEST_F(DrinksTest, ALidSealsATeaAndNothingElse) {
    int combined = 0;
    MilkTea::OnAnyMilkTeaCombined.Subscribe(this, [&] { ++combined; });
    const Ref<Pickup> tea = Stand("taro_tea");
    EXPECT_EQ(tea->Get<MilkTea>()->GetCombineControlPrompt(), "No combination found");
    EXPECT_FALSE(tea->Get<MilkTea>()->Combine(Item("cup")));

    Hold("lid");
    AimAt(Spot());
    EXPECT_EQ(ControlHint(), "Put the lid on");
    // Looking away and back makes the tea be aimed at anew, now with an empty hand.
    AimAt(kUp * 9.0f);
    Hand().UnequipItem();
    AimAt(Spot());
    EXPECT_THAT(ControlHint(), HasSubstr("Pick up"));

    Hold("lid");
    PressUse();
    Run(0.3f);
    EXPECT_FALSE(tea);
    EXPECT_FALSE(Hand().GetIsEquipped());
    EXPECT_EQ(Prompt(), "Taro milk tea");

    Hold("lid");
    PressUse();
    Run(0.3f);
    // The tea is already sealed, so the second lid stays in the hand and no further combination is
    // announced.
    EXPECT_EQ(Hand().GetEquippedWeapon(), Item("lid"));
    EXPECT_EQ(Loose("taro_tea_sealed").size(), 1U);
    EXPECT_EQ(combined, 1);
}

TEST_F(DrinksTest, AFreshTeaSpillsButOneThatHasBeenHeldDoesNot) {
    // The urn's stream is an effect too, so the spill is measured against the count before it.
    const std::size_t effects = FindAll<ParticleEffect>().size();
    EXPECT_FALSE(Stand("milk_tea", {0, 30, 90}));
    EXPECT_EQ(Loose("cup").size(), 1U);
    EXPECT_EQ(FindAll<ParticleEffect>().size(), effects + 1);
    Run(0.8f);
    EXPECT_EQ(FindAll<ParticleEffect>().size(), effects);

    Hold("milk_tea");
    Hand().DropItem();
    Loose("milk_tea").at(0)->Object().SetRotation(FromEuler({0, 0, 90}));
    Run(2.0f);
    EXPECT_EQ(Loose("milk_tea").size(), 1U);
    // The one message comes from the first tea; the one that was held lies just as flat but never
    // reports it.
    EXPECT_EQ(log.Take(LogLevel::Info, "Rotation exceeded the threshold!"), 1);
}

TEST(TippingTest, ACupStandsUpToSeventyDegreesWhicheverWayItFaces) {
    for (const Vec3& euler : {Vec3(70, 0, 0), Vec3(-70, 123, 0), Vec3(0, 200, 70), Vec3(0, 0, -70)}) {
        EXPECT_FALSE(HasTippedOver(FromEuler(euler)));
        // Turns 70 degrees into 70.7, just past the limit. The turn about the vertical grows as
        // well, which makes no difference to the tilt.
        EXPECT_TRUE(HasTippedOver(FromEuler(euler * 1.01f)));
    }
    EXPECT_TRUE(HasTippedOver(FromEuler({180, 0, 0})));
}

}  // namespace
}  // namespace quendrel
