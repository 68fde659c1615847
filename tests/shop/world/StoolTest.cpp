/*
 * Checks that stools can be put up once the store is closed, and that the task is done when all of
 * them are up. Furnish sets up two stools and the task; the tests then interact with each and ask
 * the TaskManager whether the task is still there.
 */
#include "engine/data/AssetLibrary.h"
#include "player/interaction/InteractReceiver.h"
#include "shop/tasks/TaskManager.h"
#include "shop/world/Stool.h"
#include "support/HandsTest.h"

namespace quendrel {
namespace {

class StoolTest : public HandsTest {
protected:
    /// Two stools, and the task of putting them up. `changes` are the second one's.
    void Furnish(const std::string& changes = "") {
        // `changes` lands inside the braces of the second stool, so it must be fields in inline
        // form.
        AddPlayer("", R"(
- {TaskManager: {}}
- {template: audio/sound_manager}
- include: shop/store
- {name: First, template: fixtures/stool, position: [2, 0, 2]}
- {name: Second, template: fixtures/stool, position: [3, 0, 2], )" +
                          changes + "}");
        TaskManager::Instance->AddTask(Task());
    }

    Asset<TaskSO> Task() { return Use<AssetLibrary>().Load<TaskSO>("Tasks/keep_stools"); }
    bool IsSelectable(std::string_view path) { return Object(path).Tag() == kInteractableTag; }
};

TEST_F(StoolTest, EachCanBePutUpOnceAfterClosingAndTheLastCompletesTheTask) {
    Furnish();
    // Preparing to close is not enough; the stools become selectable at Close.
    StoreManager::Instance->SetStoreState(StoreManager::StoreState::PreparingToClose);
    EXPECT_FALSE(IsSelectable("/Second"));
    StoreManager::Instance->SetStoreState(StoreManager::StoreState::Close);
    EXPECT_TRUE(IsSelectable("/Second"));

    Find<Stool>("/Second").Interact();
    EXPECT_FALSE(IsSelectable("/Second"));
    EXPECT_FALSE(Object("/Second/Upright").IsActive());
    EXPECT_TRUE(Object("/Second/Kept").IsActive());
    // One of two stools is up, so the task must remain until the other follows.
    EXPECT_TRUE(TaskManager::Instance->FindTask(Task()));

    Find<Stool>("/First").Interact();
    EXPECT_FALSE(TaskManager::Instance->FindTask(Task()));
    EXPECT_EQ(log.Take(LogLevel::Info, "All stools have been kept!"), 1);
}

TEST_F(StoolTest, OneThatStartsPutUpIsSetDownAndHoldsTheTaskBack) {
    Furnish("children: [{name: Upright, active: false}, {name: Kept, active: true}]");
    // This stool starts out kept, so using it sets it down. Putting up the first then leaves one
    // standing, and the task stays.
    Find<Stool>("/Second").Interact();
    Find<Stool>("/First").Interact();
    EXPECT_TRUE(Object("/Second/Upright").IsActive());
    EXPECT_TRUE(TaskManager::Instance->FindTask(Task()));
}

}  // namespace
}  // namespace quendrel
