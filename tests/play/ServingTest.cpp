/*
 * Plays days with the bot up to a chosen stage and checks how customers are served: what the
 * register shows, which drinks are taken, what is paid, and how talks begin and end. ServingTest
 * reads the register and the hand-over area between stretches of the bot's play, or after each
 * frame for a whole day. TalkEndTest takes the driver from the bot and presses by finger, mouse or
 * pad, counting how often a talk starts. The callbacks run after each frame and refer to the
 * test's locals.
 */
#include <fmt/ranges.h>

#include "engine/data/AssetLibrary.h"
#include "engine/dialogue/Dialogue.h"
#include "engine/dialogue/SubtitlePanel.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Sensor.h"
#include "engine/text/WorldText.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiFrame.h"
#include "player/camera/CameraLook.h"
#include "player/items/InventoryItem.h"
#include "player/movement/Player.h"
#include "shop/drinks/LiquidFillCup.h"
#include "shop/npc/Customer.h"
#include "shop/npc/states/CustomerState_WaitingForOrder.h"
#include "shop/store/InteractableMoney.h"
#include "shop/world/CounterDoor.h"
#include "support/BotTest.h"
#include "support/DrawnSurfaces.h"

namespace quendrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ServingTest : public BotTest {
protected:
    // Every text under the register in the order of the scene, the order's rows between "ORDER"
    // and "CASH" and the takings last: "ORDER", "Boba milk tea", "CASH", "$0.00".
    std::vector<std::string> Register() {
        std::vector<std::string> texts;
        for (const auto& text : Object("/Register").GetAllInChildren<WorldText>()) texts.push_back(text->Text());
        return texts;
    }

    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (const auto& row : Object("/Register/Display/Order").GetAllInChildren<WorldText>()) {
            rows.push_back(row->Text());
        }
        return rows;
    }

    std::size_t DrinksOnTheCounter() { return Find<Sensor>("/Store/HandOverArea").Detections().size(); }
    bool IsTalking(std::string_view title) { return Use<Dialogue>().CurrentTitle() == title; }

    // Rings whether or not the order is complete, which the bot is not asked about, and leaves two
    // seconds for an answer.
    void Ring(Driver& driver) {
        driver.Use("/Bell");
        driver.Wait(2.0f);
    }

    /// Until all the money is in the register.
    void Finish(DayBot& bot, std::string_view thanks) {
        bot.PlayUntil([&] { return IsTalking(thanks); });
        // There is no money before it is laid down, so without this wait the next one could end at
        // once.
        bot.PlayUntil([this] { return !FindAll<InteractableMoney>().empty(); });
        bot.PlayUntil([this] { return FindAll<InteractableMoney>().empty(); });
    }
};

TEST_F(ServingTest, ACustomerIsServedFromTheEntranceToTheRegister) {
    DayBot& bot = PlayTo(Stage::Stage4);
    EXPECT_EQ(FindAll<CounterDoor>().front()->GetDoorState(), SwingDoor::DoorState::Working);
    // Held by a Ref, because the end of the test waits for the customer to be destroyed.
    const Ref<Customer> customer = FindAll<Customer>().at(0);

    bot.PlayUntil([&] { return customer->Position().z < Object("/EntranceDoor").Position().z; });
    EXPECT_GT(AngleBetween(Object("/EntranceDoor/Pivot").LocalRotation(), kNoRotation), 60.0f);

    bot.PlayUntil([this] { return IsTalking("RegularOrder"); });
    EXPECT_THAT(customer->Position(), IsNear(Object("/Store/Queue/First").Position(), 0.3f));
    EXPECT_LT(AngleBetween(customer->Object().Forward(), -kForward), 15.0f);
    EXPECT_THAT(Register(), ElementsAre("ORDER", "CASH", "$0.00"));

    // The container stops being usable while it fills a cup, so this stops the bot in the middle
    // of pouring.
    bot.PlayUntil([this] { return !IsUsable(Object("/MilkTeaContainer")); });
    EXPECT_THAT(Register(), ElementsAre("ORDER", "Boba milk tea", "CASH", "$0.00"));
    const auto cup = Find<Sensor>("/MilkTeaContainer/CupArea/Spot").Detections().at(0)->GetInChildren<LiquidFillCup>();
    // The level must rise in each of four half seconds; a cup filled in one go would fail at the
    // second look.
    for (int look = 0; look < 4; ++look) {
        const float level = cup->FillAmount();
        Run(0.5f);
        EXPECT_GT(cup->FillAmount(), level);
    }

    Finish(bot, "RegularThanks");
    EXPECT_THAT(Register(), ElementsAre("ORDER", "CASH", "$7.00"));
    EXPECT_TRUE(RunUntil([&] { return !customer; }, 30.0f));
    EXPECT_THAT(bot.Stumbles(), testing::IsEmpty());
}

TEST_F(ServingTest, AnOrderOfTwoWaitsForBoth) {
    DayBot& bot = PlayTo(Stage::Stage8);
    bot.PlayUntil([this] { return DrinksOnTheCounter() == 1; });
    // Rung with one of two drinks ready: it must stay on the counter, and both rows must stay on
    // the register.
    Ring(bot.GetDriver());
    EXPECT_EQ(DrinksOnTheCounter(), 1U);
    EXPECT_THAT(Register(), ElementsAre("ORDER", "Taro milk tea", "Matcha milk tea", "CASH", "$7.00"));

    Finish(bot, "GeorgeThanks");
    EXPECT_EQ(DrinksOnTheCounter(), 0U);
    // The takings add up over the day: $7.00 stood there before, so this order brought $17.00.
    EXPECT_THAT(Register(), ElementsAre("ORDER", "CASH", "$24.00"));
}

TEST_F(ServingTest, AWrongDrinkIsNeitherTakenNorPaidFor) {
    DayBot& bot = PlayTo(Stage::Stage5);
    const auto matcha = Use<AssetLibrary>().Load<InventoryItem>("items/matcha_tea_sealed");
    // Goes on until the drink lies on the counter; the bound of 40 keeps a drink that never gets
    // there from hanging the test.
    for (int step = 0; step < 40 && DrinksOnTheCounter() == 0; ++step) Barista(bot.GetDriver()).Make(matcha);
    Ring(bot.GetDriver());
    EXPECT_EQ(bot.CurrentStage(), Stage::Stage5);
    EXPECT_THAT(Register(), ElementsAre("ORDER", "Boba milk tea", "CASH", "$0.00"));

    Finish(bot, "RegularThanks");
    // The one that is left is the matcha: the right drink was made and taken beside it.
    EXPECT_EQ(DrinksOnTheCounter(), 1U);
    EXPECT_THAT(Register(), ElementsAre("ORDER", "CASH", "$7.00"));
}

// From the end of each order's talk until its drinks are handed over, the register lists it, a row to each drink,
// and at no other time: the lady's too, once she is let in.
TEST_F(ServingTest, EveryOrderOfTheDayIsOnTheRegisterWhileItsCustomerWaitsForIt) {
    frameSeconds = 1.0f / 30.0f;
    DayBot& bot = NewBot(LadyAnswer::Accept);
    std::set<std::string> listed;
    std::vector<std::string> faults;
    bot.afterFrame = [&] {
        // Frames without a current stage are not judged.
        if (!bot.CurrentStage()) return;
        std::string waiting = "nobody";
        std::vector<std::string> awaited;
        for (const Ref<Customer>& customer : FindAll<Customer>()) {
            if (!dynamic_cast<CustomerState_WaitingForOrder*>(customer->_customerStateMachine.GetCurrentState())) {
                continue;
            }
            waiting = customer->Object().Name();
            // Gathers the drinks of every waiting customer, in order, so the rows must match in
            // number and order as well as in name.
            for (const auto& item : customer->GetOrder()) awaited.push_back(item->GetDisplayName());
        }
        const std::vector<std::string> rows = Rows();
        if (rows != awaited) {
            const std::string fault = fmt::format("in {}, [{}] while {} waits for [{}]", EnumName(*bot.CurrentStage()),
                                                  fmt::join(rows, ", "), waiting, fmt::join(awaited, ", "));
            // A fault that lasts for many frames is noted once; it is noted again only if another
            // came in between.
            if (faults.empty() || faults.back() != fault) faults.push_back(fault);
        } else if (!rows.empty()) {
            // Reached only with rows that match, so somebody is waiting and "nobody" is never put
            // in.
            listed.insert(waiting);
        }
    };
    bot.Play();
    EXPECT_TRUE(bot.HasArrived());
    EXPECT_THAT(faults, IsEmpty());
    // The set sorts its names and holds each once, so they stand here by the alphabet, not in the
    // order of the day.
    EXPECT_THAT(listed, ElementsAre("George", "Lady", "PopFan", "Regular", "Schoolgirl"));
}

// The names of the values become the names of the tests.
enum class Press { Finger, Mouse, Pad };

class TalkEndTest : public BotTest, public testing::WithParamInterface<Press> {
protected:
    // The pad is played in the touch style too; only the mouse needs the desk.
    TalkEndTest() { style = GetParam() == Press::Mouse ? PlayStyle::Desk : PlayStyle::Touch; }

    /// Where a player's thumb or pointer goes for each line: on the hand button, which the talk covers.
    void PressOn(Driver& driver) {
        if (GetParam() == Press::Pad) {
            driver.gestures.Feed(ButtonEvent{Button::PadSouth, true});
            // A frame has to pass between press and release, so that the game sees the button
            // down.
            driver.Step();
            return driver.gestures.Feed(ButtonEvent{Button::PadSouth, false});
        }
        driver.gestures.Tap(Use<Ui>().FrameOf(Object("/Interface/Controls/Use")).Centre());
    }
};

INSTANTIATE_TEST_SUITE_P(, TalkEndTest, testing::Values(Press::Finger, Press::Mouse, Press::Pad),
                         [](const auto& test) { return std::string(EnumName(test.param)); });

// However briskly or slowly a player presses on through the lines, the presses that come after the last go with the
// talk; only once the player has looked away and back does a press talk again.
TEST_P(TalkEndTest, PressesThatComeOnAfterTheTalkGoWithItUntilThePlayerLooksAway) {
    DayBot& bot = PlayTo(Stage::Stage4);
    bot.PlayUntil([this] { return Use<Dialogue>().CurrentTitle() == "RegularOrder"; });
    Driver& driver = bot.GetDriver();
    const Dialogue& dialogue = Use<Dialogue>();
    int starts = 0;
    // `was` begins as true because the order's talk is already going on; otherwise that talk would
    // count as a start. After that, only a change from no talk to talk adds one.
    driver.afterFrame = [&, was = true]() mutable {
        starts += dialogue.IsConversationActive() && !was;
        was = dialogue.IsConversationActive();
    };
    // Briskly, a press each 0.3 s, through the lines and on past the last; then at a reader's pace.
    int pressesAfterTheEnd = 0;
    for (int press = 0; press < 40 && pressesAfterTheEnd < 3; ++press) {
        // Counted before the press is made, so the press that closes the last line is not among
        // the three. If the talk is over after the tenth press, the eleventh to the thirteenth are
        // counted and the loop ends.
        pressesAfterTheEnd += !dialogue.IsConversationActive();
        PressOn(driver);
        driver.Wait(0.3f);
    }
    // Slower presses, with the view still where the talk left it.
    for (const float pause : {1.2f, 1.8f, 2.8f}) {
        driver.Wait(pause);
        PressOn(driver);
    }
    driver.Wait(1.0f);
    // Shows that the talk ended within the 40 presses, without which no start would mean nothing.
    EXPECT_EQ(pressesAfterTheEnd, 3);
    EXPECT_EQ(starts, 0);

    const Vec3 customer = FindAll<Customer>().at(0)->Position();
    // A metre and a half to the side and above the customer's origin takes the view off them;
    // Select then brings it back.
    driver.LookAt(customer + Vec3(1.5f, 1.5f, 0.0f));
    driver.Select(FindAll<Customer>().at(0)->Object());
    PressOn(driver);
    driver.Wait(1.0f);
    EXPECT_EQ(starts, 1);
    // The callback holds references to this test's locals.
    driver.afterFrame = nullptr;
}

// After the briefing in the lift the view is turned to the doors for the player, and Risa walks out across it. Off
// her only by the script's doing, the player has not looked away: steady presses start no talk with her.
TEST_P(TalkEndTest, AViewTurnedByTheScriptIsNoLookAway) {
    Driver& driver = PlayTo(Stage::Stage2).GetDriver();
    driver.Use("/LiftButton");
    const Dialogue& dialogue = Use<Dialogue>();
    driver.WaitFor("the briefing", [&] { return dialogue.IsConversationActive(); });
    // Copied now, as the title is compared only after the talk has ended.
    const std::string briefing = dialogue.CurrentTitle();

    int starts = 0;
    bool isRisaPointedAt = false;
    driver.afterFrame = [&, was = true]() mutable {
        starts += dialogue.IsConversationActive() && !was;
        was = dialogue.IsConversationActive();
        const SceneObject& eye = Player::Instance->GetCameraLook()->Object();
        const auto hit = Use<Physics>().CastRay(eye.Position(), eye.Forward(), 1.5f, LayerMask::All());
        // `was` has just been updated, so this counts only frames without a talk. It shows that
        // Risa did cross the view within 1.5 m, where a press might have started one.
        isRisaPointedAt |= !was && hit && IsBelow(hit->collider->Object(), Object("/Risa"));
    };
    // Thirty presses 1.2 s apart, at least 36 seconds, to go through the briefing and on over the
    // scripted turn.
    for (int press = 0; press < 30; ++press) {
        const auto choices = Find<SubtitlePanel>("/Subtitles").OpenChoices();
        // Where the talk offers choices the first is pressed on its own button, so that the
        // briefing goes on.
        choices.empty() ? PressOn(driver) : driver.Press(choices.front()->Object());
        driver.Wait(1.2f);
    }
    driver.afterFrame = nullptr;
    EXPECT_EQ(briefing, "Lift");
    EXPECT_TRUE(isRisaPointedAt);
    EXPECT_EQ(starts, 0);
}

}  // namespace
}  // namespace quendrel
