/*
 * Presses Escape in a running scene and follows the pause through its events, the time scale and
 * the camera look. A press opens the pause, but closing it takes CloseMenu. The manager is reached
 * through its static Instance, which a second manager must not take over.
 */
#include "engine/core/Clock.h"
#include "player/camera/CameraLook.h"
#include "player/state/PauseManager.h"
#include "support/PlayerTest.h"

namespace quendrel {
namespace {

using PauseManagerTest = PlayerTest;

TEST_F(PauseManagerTest, ASecondPressOnlyAsksAndANewPauseWaitsHalfASecond) {
    AddPlayer();
    PauseManager& pause = *PauseManager::Instance;
    std::string heard;
    pause.OnGamePaused.Subscribe(this, [&heard] { heard += "paused "; });
    pause.OnTryUnpause.Subscribe(this, [&heard] { heard += "asked "; });
    pause.OnGameUnpaused.Subscribe(this, [&heard] { heard += "resumed "; });

    Tap(Key::Escape);
    Tap(Key::Escape);
    // Time is slowed almost to a halt, but not to 0.
    EXPECT_EQ(Use<Clock>().TimeScale(), 0.000005f);
    EXPECT_TRUE(Player::Instance->GetCameraLook()->GetShouldDisableCameraLook());

    pause.CloseMenu();
    Run(0.4f);
    // 0.4 s after closing, the press raises OnTryUnpause and nothing else; 0.1 s later a new pause
    // is allowed.
    Tap(Key::Escape);
    EXPECT_EQ(Use<Clock>().TimeScale(), 1.0f);
    EXPECT_FALSE(Player::Instance->GetCameraLook()->GetShouldDisableCameraLook());
    Run(0.1f);
    Tap(Key::Escape);
    EXPECT_EQ(heard, "paused asked resumed asked paused ");
}

TEST_F(PauseManagerTest, IsRefusedWhileThePlayerIsTakenOver) {
    AddPlayer();
    for (const State state : {State::Busy, State::Conversing}) {
        Movement().SetMovementState(state);
        Tap(Key::Escape);
        EXPECT_FALSE(PauseManager::Instance->GetIsMenuOpened());
    }
}

TEST_F(PauseManagerTest, ASecondManagerRemovesItself) {
    AddPlayer();
    Add("- {name: Spare, PauseManager: {}}");
    Step();
    EXPECT_EQ(FindAll<PauseManager>().size(), 1U);
    // The manager that came first stays the Instance.
    EXPECT_EQ(PauseManager::Instance->Object().Name(), "Pause");
}

}  // namespace
}  // namespace quendrel
