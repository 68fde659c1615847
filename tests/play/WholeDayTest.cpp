/*
 * Lets bots play the shop's day from end to end and checks that it finishes, that the money adds
 * up and that it can be repeated. BotTest supplies the bot; the tests hook into its afterFrame and
 * into a DayRecord, which has to observe every frame, to count events or to interrupt the play.
 * Further tests give broken input to the guards themselves: scene files without a reference,
 * objects in impossible places, and records whose stages or sums are wrong. The last one plays
 * hostile days.
 */
#include <fstream>

#include "app/GameTypes.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/Names.h"
#include "engine/data/DataError.h"
#include "engine/ui/UiText.h"
#include "player/movement/Player.h"
#include "player/movement/PlayerMovement.h"
#include "player/state/PauseManager.h"
#include "playtest/FreeShop.h"
#include "playtest/chaos/PlayChaos.h"
#include "playtest/day/DayRecord.h"
#include "playtest/day/PlayDay.h"
#include "playtest/verdict/Verdict.h"
#include "playtest/verdict/Whereabouts.h"
#include "shop/npc/CreepyLadyBoolTracker.h"
#include "shop/world/InteractableDirt.h"
#include "shop/world/Mop.h"
#include "shop/world/Stool.h"
#include "support/BotTest.h"
#include "support/EngineTest.h"
#include "support/PooledSounds.h"
#include "support/ShopTest.h"

namespace quendrel {
namespace {

class WholeDayTest : public BotTest {
protected:
    WholeDayTest() { frameSeconds = 1.0f / 30.0f; }

    /// How often each thing happened that is the same whatever is ordered.
    std::map<std::string, std::size_t> TallyADay() {
        std::map<std::string, std::size_t> tally;
        // The sources that sounded in the latest frame, each with its clip. A source that changes
        // its clip makes a new pair.
        std::vector<std::pair<Ref<AudioSource>, Asset<AudioClip>>> playing;
        DayBot& bot = NewBot();
        DayRecord record(GetEngine());
        record.onStage = [&](Stage stage) {
            ++tally[std::string(EnumName(stage))];
            if (stage != Stage::Stage13_CleanTheFloor) return;
            // Assigned rather than added up: the lists are static, so stools left over from an
            // earlier day would show as a larger number here.
            tally["stools"] = Stool::AllStools.size();
            tally["stains"] = InteractableDirt::AllDirts.size();
        };
        bot.afterFrame = [&] {
            record.Observe();
            // Moves the last frame's pairs into before and leaves playing empty for this frame. A
            // sound is counted only if its pair was not there a frame ago, so one that lasts for
            // 90 frames counts once.
            const auto before = std::exchange(playing, {});
            for (const auto& source : FindAll<AudioSource>()) {
                if (!source->IsPlaying() || !StoreManager::Instance) continue;
                playing.emplace_back(source, source->clip);
                // Variants of a sound are counted together: sounds/step_2 would give sounds/step.
                // A name without an underscore stays whole.
                const std::string kind = source->clip->Name().substr(0, source->clip->Name().find('_'));
                // These depend on the way walked or on what was ordered, and would make two good
                // days differ.
                const bool varies = kind == "sounds/footstep" || kind == "sounds/typewriter" || kind == "sounds/money";
                if (!varies && std::ranges::find(before, playing.back()) == before.end()) ++tally[kind];
            }
        };
        bot.Play();
        EXPECT_TRUE(bot.HasArrived());
        EXPECT_EQ(record.cash, record.ordered);
        return tally;
    }
};

TEST_F(WholeDayTest, TheSameOptionsGiveTheSameRunDrawnOrNot) {
    const auto hash = [](std::uint64_t seed, int drawsEvery) {
        // Qualified because googletest's Test has a member function called Setup, which hides the
        // type inside a test body.
        quendrel::Setup setup;
        setup.engine.seed = seed;
        setup.framesPerSecond = 24.0f;
        DayRequest request;
        request.drawsEvery = drawsEvery;
        return PlayDay(setup, request, [](const std::string&) {});
    };
    const std::uint64_t first = hash(7, 0);
    EXPECT_EQ(hash(7, 60), first);
    // Another seed has to change the hash; a constant one would pass the check above as well.
    EXPECT_NE(hash(8, 0), first);
}

TEST_F(WholeDayTest, ASecondDayPlaysLikeTheFirst) {
    const auto first = TallyADay();
    // Fixed numbers, so that two days which both lack something cannot pass merely by being equal.
    EXPECT_EQ(first.at("stools"), 5U);
    EXPECT_EQ(first.at("sounds/jumpscare"), 1U);
    EXPECT_EQ(first.at("sounds/combine"), 6U);
    EXPECT_EQ(TallyADay(), first);
}

TEST_F(WholeDayTest, ADayEndsWithOnlyTheHumsOutOfThePool) {
    PlayTo(Stage::Stage2);
    // The state to come back to: whatever is out of the pool at the end must have been out at the
    // start, in the same numbers.
    const auto atTheStart = OutOfThePool(Use<Scene>());
    EXPECT_EQ(atTheStart.count("sounds/tube_buzz"), 2U);
    PlayTo(Stage::Stage14_EndShift);
    // Gives sounds that are still playing time to end and go back to the pool.
    Run(5.0f);
    EXPECT_EQ(OutOfThePool(Use<Scene>()), atTheStart);
}

TEST_F(WholeDayTest, TheExitRefusesWhoeverStillHoldsTheMop) {
    DayBot& bot = PlayTo(Stage::Stage14_EndShift);
    // The refusal is about the mop, so without it in hand the rest would prove nothing.
    ASSERT_TRUE(Mop::InHand());
    bot.GetDriver().Use("/ExitDoor/Way");
    Run(1.0f);
    const auto isRefusal = [](const Ref<UiText>& text) { return text->Text().starts_with("The mop stays here"); };
    EXPECT_TRUE(std::ranges::any_of(FindAll<UiText>(), isRefusal));
    // Leaving might take a while, so the scene is looked at again only after ten more seconds.
    Run(10.0f);
    ASSERT_EQ(Use<Scene>().Name(), kShopScene);

    // The refusal must not block the day: the same bot goes on from here and still gets home.
    bot.Play();
    EXPECT_TRUE(bot.HasArrived());
}

TEST_F(WholeDayTest, AScriptThatLacksAReferenceIsRefusedAtLoad) {
    struct Case {
        std::string file, component, field;
    };
    for (const auto& [file, component, field] :
         {Case{"scenes/shop/day.yaml", "LevelScene_Day1", "_exitHouseCollider"},
          {"scenes/shop/people.yaml", "SceneEvent_Lift", "_risaMovePoint1"},
          {"scenes/shop/people.yaml", "CreepyLadyJumpscareTrigger", "_entranceSign"}}) {
        std::ifstream shipped(ShippedDataFolder() / file);
        std::string text;
        int number = 0;
        int componentLine = 0;
        for (std::string line; std::getline(shipped, line);) {
            ++number;
            // Components stand two spaces deep in these files and their fields four, so the match
            // needs the exact indentation.
            if (line == "  " + component + ":") componentLine = number;
            // An empty line replaces the field instead of closing the gap, so that the lines after
            // it keep their numbers and the place in the error can be compared.
            text += line.starts_with("    " + field + ":") ? "\n" : line + "\n";
        }
        files.Write(file, text);
        const auto place = [name = file](int line) { return testing::HasSubstr(fmt::format("{}:{}:", name, line)); };
        EXPECT_THAT([this] { GetEngine().LoadScene(kShopScene); },
                    testing::ThrowsMessage<DataError>(testing::AllOf(
                        testing::AnyOf(place(componentLine), place(componentLine + 1)), testing::HasSubstr(field))));
        Restart();
        // The changed copy has to go before the next case, or two references would be missing at
        // once.
        std::filesystem::remove(files.Path() / file);
    }
}

class PausedDayTest : public BotTest, public testing::WithParamInterface<std::tuple<PlayStyle, LadyAnswer>> {};

// The play style alone names a run, which works as long as each style occurs once in the list.
INSTANTIATE_TEST_SUITE_P(, PausedDayTest,
                         testing::Values(std::tuple(PlayStyle::Touch, LadyAnswer::Accept),
                                         std::tuple(PlayStyle::Desk, LadyAnswer::Refuse)),
                         [](const auto& test) { return std::string(EnumName(std::get<PlayStyle>(test.param))); });

TEST_P(PausedDayTest, FinishesAfterAMinutesPauseAtManyPoints) {
    // A minute's pause takes 240 of these frames instead of 1800 at the usual rate.
    constexpr float kLongFrame = 0.25f;
    style = std::get<PlayStyle>(GetParam());
    frameSeconds = 1.0f / 30.0f;
    DayBot& bot = NewBot(std::get<LadyAnswer>(GetParam()));
    DayRecord record(GetEngine());
    const Clock& clock = Use<Clock>();

    std::set<std::string> tried;
    // A point joins tried when it is reached, but paused only if time really stopped there. The
    // checks at the end therefore count pauses and not attempts.
    std::set<std::string> paused;
    const auto pauseOnce = [&](const std::string& point, bool isHere) {
        // The order matters: a point that is not reached yet must not be entered, or it would be
        // lost for later frames.
        if (!isHere || !tried.insert(point).second) return;
        // The name is captured by value, so that the callback may run after this call has
        // returned.
        bot.Interrupt([&, point](Driver& driver) {
            driver.gestures.Pause();
            driver.Step();
            if (clock.TimeScale() == 1.0f) return;  // Not while the game has taken the player over.
            paused.insert(point);
            for (float waited = 0.0f; waited < 60.0f; waited += kLongFrame) driver.Step(kLongFrame);
        });
    };
    bot.afterFrame = [&] {
        record.Observe();
        // While time is slowed or stopped there is nothing to pause.
        if (!bot.CurrentStage() || clock.TimeScale() < 1.0f) return;
        const bool isClosing = bot.CurrentStage() == Stage::Stage11_FlipSignToClose;
        const bool isFree =
            !PauseManager::Instance->GetIsMenuOpened() && !Player::Instance->GetPlayerMovement()->IsTakenOver();
        if (isClosing) {
            pauseOnce("before the closing", isFree);
            // Does not ask whether the player is free, unlike the points before and after the
            // closing stage; pauseOnce's callback finds out by itself whether the pause took hold.
            pauseOnce("in the scare", !FindAll<CreepyLadyBoolTracker>().empty());
            pauseOnce("before the scare", bot.GetDriver().Place().y > -0.8f);
        } else {
            pauseOnce(std::string(EnumName(*bot.CurrentStage())), isFree);
            // Gives a new point about every five seconds of the clock: 12 s is 2.4 and reads "2",
            // 13 s is 2.6 and reads "3".
            pauseOnce(fmt::format("{:.0f}", clock.Now() / 5.0), isFree);
        }
    };
    bot.Play();

    EXPECT_TRUE(bot.HasArrived());
    EXPECT_EQ(record.cash, record.ordered);
    EXPECT_THAT(paused, testing::IsSupersetOf({"before the closing", "before the scare", "in the scare"}));
    // The named points alone would not show that the day was interrupted throughout.
    EXPECT_GT(paused.size(), 25U);
}

using WhereaboutsTest = ShopTest;

TEST_F(WhereaboutsTest, FindWhatIsStuckInASolidOrOutsideTheRoomsButNotWhatLiesOnTheFloor) {
    PlayFreeShop({{{0.0f, 2.0f}, 0.0f}});
    Whereabouts whereabouts(GetEngine());
    // Checks after each step, so something stuck is reported by an exception out of this loop.
    const auto watch = [&](float seconds) {
        for (float watched = 0.0f; watched < seconds; watched += frameSeconds) {
            Step();
            whereabouts.Check();
        }
    };
    // Things that fall and come to rest on the floor or the counter, to show that ordinary contact
    // raises no alarm.
    Add("[{template: items/cup, position: [0.5, 1, 3]}, {template: items/lid, position: [0.7, 1, 3], rotation: [90, 0, "
        "0]}, {template: money/coin, position: [0.5, 1.05, -1.4]}, {template: money/note_5, position: [0.8, 1.1, "
        "-1.4]}]");
    EXPECT_NO_THROW(watch(3.0f));

    struct Case {
        std::string thing, message;
    };
    // The counter's top is at 1 m, and a coin is 1.6 cm thick: this one is sunk by 1 cm.
    for (const auto& [thing, message] :
         {Case{"template: items/cup, position: [0, 0.5, -1.4]", "m inside /Shop/Counter"},
          {"template: money/coin, position: [0.5, 0.998, -1.4]", "m inside /Shop/Counter"},
          {"template: items/cup, position: [0, 0.5, 8]", "is outside the rooms"},
          {"template: items/cup, position: [0, 0.5, 8], CylinderCollider: {enabled: false}", "is outside the rooms"}}) {
        // A kinematic body stays where it is put; otherwise it would fall or be pushed out of the
        // counter before the watch ends.
        Add(fmt::format("[{{name: Stuck, {}, Body: {{kinematic: true}}}}]", thing));
        EXPECT_THAT([&] { watch(2.5f); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(message)))
            << thing;
        // Removed before the next case, which would otherwise meet this one's error and reuse its
        // name.
        Object("/Stuck").Destroy();
        Step();
    }

    // The shop's own mop is watched as well, not only what the test adds, and the message gives
    // its path and position.
    Object("/Mop").SetPosition({0.0f, 0.5f, -1.4f});
    EXPECT_THAT([&] { watch(2.5f); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("/Mop at (0.00, 0.50, -1.40) is")));
}

using VerdictTest = EngineTest;

/// A record of a night, as a fault in the game would leave it.
TEST_F(VerdictTest, FailsARecordWhoseMoneyOrStagesAreWrong) {
    using enum DayBot::Stage;
    // Turns a list of stages into a record. The flag is set on the stage equal to the second
    // argument; when that is empty no stage equals it, and all flags stay false.
    const auto night = [](std::vector<DayBot::Stage> stages, std::optional<DayBot::Stage> afterAnUnheldOrder = {}) {
        std::vector<StageStart> starts;
        for (const DayBot::Stage stage : stages) starts.push_back({stage, stage == afterAnUnheldOrder});
        return starts;
    };
    std::vector<DayBot::Stage> whole;  // Every stage of the script, in its order.
    for (std::size_t index = 0; index < kEnumNames<DayBot::Stage>.size(); ++index) {
        // Values without a name are gaps in the enum and no stages.
        if (!kEnumNames<DayBot::Stage>[index].empty()) whole.push_back(static_cast<DayBot::Stage>(index));
    }
    std::vector<DayBot::Stage> withoutTheHand = whole;
    std::erase(withoutTheHand, Stage6);
    EXPECT_NO_THROW(MustBeInOrder(night(whole), true));
    // Stage6 may be left out only if Stage7 is marked as following an order that was not held. The
    // same list without the mark is refused below.
    EXPECT_NO_THROW(MustBeInOrder(night(withoutTheHand, Stage7), true));
    // Without the second argument a night may stop early; with it, the same three stages are
    // refused below as unfinished.
    EXPECT_NO_THROW(MustBeInOrder(night({Stage1, Stage2, Stage3})));

    struct Case {
        std::vector<StageStart> stages;
        std::string message;
    };
    std::vector<DayBot::Stage> withoutTheSign = whole;
    std::erase(withoutTheSign, Stage3);
    for (const auto& [stages, message] :
         {Case{night(withoutTheHand), "Stage7 came after Stage5"},
          {night(withoutTheSign), "Stage4 came after Stage2"},
          {night({Stage2, Stage3}), "The day began with Stage2"},
          {night({Stage1, Stage2, Stage1}), "Stage1 came after Stage2"},
          {night({Stage1, Stage2, Stage3, Stage4, Stage5, Stage8}, Stage8), "Stage8 came after Stage5"},
          {night({Stage1, Stage2, Stage3}), "The night was over after Stage3, before Stage14_EndShift"},
          {{}, "The night was over before it began"}}) {
        // Passing true demands a finished night, but a fault in the order has to be named first
        // where there is one.
        EXPECT_THAT([&] { MustBeInOrder(stages, true); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(message)));
    }

    DayRecord record(GetEngine());
    // All five sums agree to begin with. Each case below then spoils a single one, so that its
    // message can have no other cause.
    record.ordered = record.delivered = record.paidOut = record.taken = record.cash = 23.0f;
    EXPECT_NO_THROW(MustAddUp(record));
    record.paidOut = 22.0f;
    EXPECT_THAT([&] { MustAddUp(record); }, testing::ThrowsMessage<std::runtime_error>(
                                                testing::HasSubstr("The customers paid 22 for orders worth 23")));
    // Put right again first, or the complaint about the customers' payment could hide the one
    // about the register.
    record.paidOut = 23.0f;
    record.cash = 24.0f;
    EXPECT_THAT([&] { MustAddUp(record); }, testing::ThrowsMessage<std::runtime_error>(
                                                testing::HasSubstr("The register holds 24, but 23 was taken")));
}

class ChaosTest : public testing::TestWithParam<int> {};

// The end of the range is excluded, so the runs are 1 to 4.
INSTANTIATE_TEST_SUITE_P(, ChaosTest, testing::Range(1, 5), testing::PrintToStringParamName());

TEST_P(ChaosTest, TheDayIsFinishedDespiteHostilePlay) {
    // Needs its name: an unnamed object would be destroyed at the end of this line, before the
    // play begins.
    const LogWatch log;
    EXPECT_NO_THROW(PlayChaos(GetParam()));
}

}  // namespace
}  // namespace quendrel
