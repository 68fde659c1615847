/*
 * Checks that the rows on screen follow the tasks held by the TaskManager. Tasks are added and
 * completed through the manager, time runs for the rows to fade, and VisibleRows reads what can be
 * seen.
 */
#include "engine/data/AssetLibrary.h"
#include "engine/localization/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiText.h"
#include "shop/tasks/TaskUISingle.h"
#include "support/EngineTest.h"

namespace quendrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TaskListTest : public EngineTest {
protected:
    TaskListTest() {
        options.language = "";
        // This task has an ID and nothing else: the manager keeps it, but no visible row is
        // expected for it.
        files.Write("Tasks/secret.yaml", "{type: TaskSO, taskID: secret}");
        Add(R"(
- {TaskManager: {}, LocaleManager: {_localizedStringTable: menu.title}}
- include: shop/task_list
)");
        // Locale 1 gives the English texts expected below, and locale 0 the Chinese ones.
        Use<Localization>().SelectLocale(1);
        Step();
    }

    Asset<TaskSO> Task(const std::string& name) { return Use<AssetLibrary>().Load<TaskSO>("Tasks/" + name); }

    // Goes by alpha rather than existence, so a row that is present but fully transparent is left
    // out.
    std::vector<std::string> VisibleRows() {
        std::vector<std::string> names;
        for (const auto& row : FindAll<TaskUISingle>()) {
            if (row->Get<CanvasGroup>()->Alpha() > 0.0f) names.push_back(row->Object().GetInChildren<UiText>()->Text());
        }
        return names;
    }
};

TEST_F(TaskListTest, RowsAppearLateInOrderFollowTheLanguageAndAreReused) {
    TaskManager& tasks = *TaskManager::Instance;
    tasks.AddTask(Task("keep_stools"));
    tasks.AddTaskFromID("secret");
    tasks.AddTask(Task("clean_floor"));
    Run(0.9f);
    EXPECT_THAT(VisibleRows(), IsEmpty());
    Run(1.0f);
    EXPECT_THAT(VisibleRows(), ElementsAre("Put the stools up", "Mop the floor"));
    EXPECT_TRUE(tasks.FindTaskByID("secret"));

    tasks.CompleteTask(Task("keep_stools"));
    Run(0.6f);
    // By now the first row has had 0.6 seconds to go. The third task must take it over and show it
    // last, which is why Rows has two children and not three.
    tasks.AddTask(Task("end_shift"));
    Run(2.0f);
    Use<Localization>().SelectLocale(0);
    EXPECT_THAT(VisibleRows(), ElementsAre("拖地", "下班"));
    EXPECT_EQ(Object("/TaskList/Rows").Children().size(), 2U);
}

TEST_F(TaskListTest, ARowThatIsFadingOrIdleIgnoresAnotherCompletion) {
    TaskManager& tasks = *TaskManager::Instance;
    for (int copy = 0; copy < 3; ++copy) tasks.AddTask(Task("end_shift"));
    // The second completion comes only 0.2 seconds after the first, while that row is still
    // fading, and must go to another copy. Three completions use up three copies, so a fourth
    // finds none.
    for (const float wait : {0.2f, 2.0f, 2.0f}) {
        EXPECT_TRUE(tasks.CompleteTaskByID(Task("end_shift")->GetTaskID()));
        Run(wait);
    }
    EXPECT_FALSE(tasks.CompleteTaskByID(Task("end_shift")->GetTaskID()));
    EXPECT_THAT(FindAll<TaskUISingle>(), IsEmpty());
}

}  // namespace
}  // namespace quendrel
