/*
 * Checks going to a close-up screen and backing out of it with an item in hand. Visit builds the
 * screen with a one-second camera blend, gives the player a cup and interacts. IsViewing tells
 * whether the player's movement is taken over, and IsIdle whether the screen can be used again and
 * the tasks are back.
 */
#include "engine/camera/CameraDirector.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "player/movement/Player.h"
#include "player/movement/PlayerMovement.h"
#include "shop/tasks/TaskManager.h"
#include "shop/world/InteractableScreen.h"
#include "support/HandsTest.h"
#include "support/ScreenPoint.h"

namespace quendrel {
namespace {

class InteractableScreenTest : public HandsTest {
protected:
    // Doubled braces come out of the formatting as single ones; the two plain pairs take the extra
    // fields of the screen and of its panel.
    void Visit(const std::string& screenFields, const std::string& panelFields) {
        AddPlayer("", fmt::format(R"(
- {{TaskManager: {{}}, CursorManager: {{}}}}
- name: Screen
  position: [0, 1.5, 1.5]
  InteractReceiver: {{}}
  InteractableScreen: {{_screenCamera: View, _panelViewer: ., _blenderSettings: {{blends: [{{seconds: 1}}]}}, {}}}
  PanelViewer: {{_interactableScreen: ., {}}}
  children:
    - {{name: View, position: [0, 0, -1], VirtualCamera: {{}}}}
    - {{name: Back, position: [0.3, -0.3, 0], BoxCollider: {{size: [0.1, 0.1, 0.01]}}}}
)",
                                  screenFields, panelFields));
        // The manager's instance comes with the scene just added, so subscribing has to wait until
        // after AddPlayer.
        TaskManager::Instance->OnHideUI.Subscribe(this, [this] { areTasksShown = false; });
        TaskManager::Instance->OnShowUI.Subscribe(this, [this] { areTasksShown = true; });
        Hold("cup");
        Find<InteractableScreen>("/Screen").Interact();
    }

    static bool IsViewing() { return Player::Instance->GetPlayerMovement()->IsTakenOver(); }
    bool IsIdle() { return Object("/Screen").Tag() == kInteractableTag && areTasksShown; }

    bool areTasksShown = true;
};

TEST_F(InteractableScreenTest, BackingOutWaitsForEachBlendAndNeverDropsTheItem) {
    Visit("", "_useSecondaryInteractButtonAsBack: true");
    // Half of the one-second blend has passed, so this press must be ignored. The next comes after
    // about 1.1 seconds and is taken as back.
    Run(0.5f);
    PressDrop();
    EXPECT_TRUE(IsViewing());
    EXPECT_FALSE(areTasksShown);
    EXPECT_FALSE(Player::Instance->GetWeaponCamera()->IsRunning());

    Run(0.6f);
    PressDrop();
    EXPECT_FALSE(IsViewing());
    // The same button also drops items, so a press during the blend back must leave the cup in the
    // hand.
    Run(0.5f);
    PressDrop();
    EXPECT_FALSE(IsIdle());
    EXPECT_TRUE(Hand().GetIsEquipped());

    Run(0.6f);
    EXPECT_TRUE(IsIdle());
    EXPECT_FALSE(Player::Instance->GetCameraDirectorBrain()->CustomBlends());
    PressDrop();
    EXPECT_FALSE(Hand().GetIsEquipped());
}

TEST_F(InteractableScreenTest, AnInstantScreenWithABackButtonEndsOnlyOverThatButton) {
    Visit("_isInstantToView: true", "_backButton: Back");
    Run(1.1f);
    PressDrop();
    EXPECT_TRUE(IsViewing());

    // The button is an object in the world, so its place is projected through the player's camera
    // to find where to point. The step lets the engine take in the pointer before the press.
    const Vec2 button = ScreenPointOf(Object("/Screen/Back").Position(), *Player::Instance->GetPlayerCamera());
    Use<Input>().Feed(PointerEvent{.position = button});
    Step();
    PressDrop();
    EXPECT_FALSE(IsViewing());
    // Without a blend the screen is still busy after 0.4 seconds and free by 0.55.
    Run(0.4f);
    EXPECT_FALSE(IsIdle());
    Run(0.15f);
    EXPECT_TRUE(IsIdle());
}

}  // namespace
}  // namespace quendrel
