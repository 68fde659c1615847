/*
 * Starts the shop's day at a chosen stage and sets off its events early, twice or out of order, to
 * check that the script neither repeats a task nor gets stuck. Scene files are changed before the
 * scene is loaded, since the stage is read from there; after that the tests call the scene's
 * objects directly and judge by the current stage, the open tasks and the names gathered in
 * `added`.
 */
#include <fstream>
#include <sstream>

#include "engine/data/AssetLibrary.h"
#include "engine/data/DataError.h"
#include "engine/dialogue/Dialogue.h"
#include "player/items/EquipableItem.h"
#include "player/items/EquipableSwitcher.h"
#include "shop/day/InteractableEndShift.h"
#include "shop/day/LevelScene_Day1.h"
#include "shop/dialogue/InteractableDialogue.h"
#include "shop/npc/Customer.h"
#include "shop/world/EntranceSign.h"
#include "support/ShopTest.h"

namespace quendrel {
namespace {

using Stage = LevelScene_Day1::Stage;
using testing::ElementsAre;
using testing::IsEmpty;

/// The turns of the day's script that a well-behaved player never takes.
class DayScriptTest : public ShopTest {
protected:
    /// Lays a copy of a file of scenes/shop/ over the shipped one, with `before` changed to `after`.
    void Change(const std::string& scene, const std::string& before, const std::string& after) {
        const std::string name = "scenes/shop/" + scene + ".yaml";
        std::ostringstream shipped;
        shipped << std::ifstream(options.dataFolders.back() / name).rdbuf();
        std::string text = shipped.str();
        // Only the first match is replaced, and a `before` that isn't in the file throws
        // std::out_of_range. The text is read anew from the last data folder on each call, so
        // changes to one scene don't add up.
        files.Write(name, text.replace(text.find(before), before.size(), after));
    }

    void StartAt(Stage stage) {
        // The new line goes in just before `MyUi:`, whose indent it takes over; the four spaces
        // indent `MyUi:` again, as YAML needs the two keys level.
        Change("day", "MyUi:", fmt::format("_stage: {}\n    MyUi:", EnumName(stage)));
        Play(kShopScene);
        TaskManager::Instance->OnTaskAdded.Subscribe(
            this, [this](const TaskManager::OnTaskAddedEventArgs& task) { added.push_back(task.addedTask->Name()); });
    }

    LevelScene_Day1& Day() { return Find<LevelScene_Day1>("/Day"); }

    // Takes the bare name, such as "end_shift", while `added` holds names with "Tasks/" in front.
    bool IsToDo(const std::string& task) {
        return TaskManager::Instance->FindTask(Use<AssetLibrary>().Load<TaskSO>("Tasks/" + task));
    }

    void LetACustomerLeave() { Object("/George").Get<Customer>()->InvokeOnAnyCustomerLeaving(); }

    // A failed assertion leaves only this helper, and the calling test goes on.
    void HearOut() {
        ASSERT_TRUE(RunUntil([this] { return Use<Dialogue>().IsConversationActive(); }, 15.0f));
        Use<Dialogue>().StopConversation();
    }

    std::vector<std::string> added;  ///< The tasks added since the first frame.
};

TEST_F(DayScriptTest, ACustomerWhoLeavesEarlyOrADeliveryThatIsHeardTwiceLeadsToTheMoneyOnce) {
    StartAt(Stage::Stage5);
    LetACustomerLeave();
    EXPECT_EQ(Day().GetStage(), Stage::Stage7);
    EXPECT_FALSE(IsToDo("make_milk_tea"));

    Day().RunStage(Stage::Stage6);
    LetACustomerLeave();
    EXPECT_EQ(Day().GetStage(), Stage::Stage7);
    EXPECT_TRUE(IsToDo("deliver_order"));

    Day().RunStage(Stage::Stage6);
    // Cleared after the stage is run again, so that only what the two deliveries and the leaving
    // add is counted: three events, one task.
    added.clear();
    for (int time = 0; time < 2; ++time) StoreManager::Instance->DeliveredCustomerOrder();
    LetACustomerLeave();
    EXPECT_THAT(added, ElementsAre("Tasks/take_money"));
}

TEST_F(DayScriptTest, AtClosingTimeALeavingCustomerFreesTheSignOnlyWhileItSaysOpen) {
    StartAt(Stage::Stage11_FlipSignToClose);
    Run(3.1f);
    EXPECT_THAT(added, ElementsAre("Tasks/flip_sign_to_close"));
    added.clear();
    LetACustomerLeave();
    EXPECT_THAT(added, IsEmpty());
    EXPECT_EQ(Object("/EntranceSign").Tag(), kUntagged);

    Find<EntranceSign>("/EntranceSign").OpenShop();
    LetACustomerLeave();
    EXPECT_THAT(added, ElementsAre("Tasks/flip_sign_to_close"));
    EXPECT_EQ(Object("/EntranceSign").Tag(), kInteractableTag);
    EXPECT_EQ(Day().GetStage(), Stage::Stage11_FlipSignToClose);
}

TEST_F(DayScriptTest, OnlyTheFirstEndOfTheIntroBringsTheTitle) {
    StartAt(Stage::Stage1);
    HearOut();
    ASSERT_TRUE(RunUntil([this] { return Day().GetStage() == Stage::Stage2; }, 12.0f));

    Find<InteractableDialogue>("/IntroDialogue").StartExternalDialogue("Intro", true, false);
    HearOut();
    // As long as the first ending was given to reach Stage2, so a second title would have time to
    // show up in `added`.
    Run(12.0f);
    EXPECT_THAT(added, ElementsAre("Tasks/change_signage"));
}

TEST_F(DayScriptTest, TheShiftCannotBeEndedWithTheMopButWithAnythingElse) {
    StartAt(Stage::Stage14_EndShift);
    // The mop has to come first: the cup completes the task, and both are tried in the same game.
    for (const auto& [item, staysOn] : {std::pair{"items/mop", true}, {"items/cup", false}}) {
        EquipableSwitcher::Instance->TryEquipNewItem(Use<AssetLibrary>().Load<EquipableItem>(item));
        Find<InteractableEndShift>("/ExitDoor/Way").Interact();
        EXPECT_EQ(IsToDo("end_shift"), staysOn) << item;
    }
    // No time runs between the cup's use and here, so the manager must last 6.9 s from then and be
    // gone by 7.2 s.
    Run(6.9f);
    EXPECT_TRUE(TaskManager::Instance);
    Run(0.3f);
    EXPECT_FALSE(TaskManager::Instance);
}

TEST_F(DayScriptTest, AReferenceThatWouldBeMissedLateIsRefusedAtLoad) {
    const std::pair<std::string, std::string> cases[] = {
        {"people", "_risaMovePoint1"},
        {"people", "_triggerToMoveCreepyLady"},
        {"day", "_exitHouseCollider"},
    };
    for (const auto& [scene, field] : cases) {
        Restart();
        Change("people", "", "");
        // Turns the rest of the field's line into a YAML comment, so the reference is absent, and
        // the error must give the file, a line number and the field.
        Change(scene, field, "# " + field);
        EXPECT_THAT([this] { GetEngine().LoadScene(kShopScene); },
                    testing::ThrowsMessage<DataError>(
                        testing::ContainsRegex(fmt::format("{}.yaml:[0-9]+: .*{}", scene, field))));
    }
}

}  // namespace
}  // namespace quendrel
