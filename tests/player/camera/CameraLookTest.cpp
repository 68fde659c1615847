/*
 * Drives the player's camera with synthetic swipes, held keys and simulated time, then compares
 * its angles, forward vector or position with worked-out values. A swipe is queued as pointer
 * events and takes effect in the frame that follows. The expected numbers rest on a turn of 0.2
 * degrees per pixel and on an eye 1.5 above the floor.
 */
#include "engine/animation/Animator.h"
#include "player/camera/CameraLook.h"
#include "player/camera/CameraRootAnimations.h"
#include "player/camera/CameraTiltEffect.h"
#include "support/PlayerTest.h"

namespace quendrel {
namespace {

class CameraLookTest : public PlayerTest {
protected:
    static CameraLook& Look() { return *Player::Instance->GetCameraLook(); }

    // Press and release reach the same frame with no move between them, so the whole distance is
    // carried by the release.
    void Swipe(Vec2 pixels) {
        const Vec2 start(640.0f, 360.0f);
        Feed(PointerEvent{PointerPhase::Down, 0, start});
        Feed(PointerEvent{PointerPhase::Up, 0, start + pixels});
        Step();
    }
};

TEST_F(CameraLookTest, StopsShortOfStraightUpAndCoastsOutWhenControlIsTaken) {
    AddPlayer();
    Swipe({0.0f, 600.0f});
    EXPECT_EQ(Look().GetRotationY(), 89.0f);

    // 100 pixels turn the view by 20 degrees. Once control is taken, what is left fades by a
    // factor of five per term: 4, 0.8, 0.16, and 0.04 for the whole remaining tail, 25 in all. The
    // swipe of -300 adds nothing.
    Swipe({100.0f, 0.0f});
    Look().DisableCameraControl();
    Swipe({-300.0f, 0.0f});
    Run(0.5f);
    EXPECT_NEAR(Look().GetRotationX(), 20.0f + 4.0f + 0.8f + 0.16f + 0.04f, 0.01f);
}

TEST_F(CameraLookTest, TurnsToATargetAtItsOwnSpeedAndHandsControlBackThere) {
    AddPlayer();
    Add("- {name: Target, position: [-2, -0.5, 0]}");
    // From the eye at (0, 1.5, 0) to the target is (-2, -2, 0), which is 45 degrees downwards.
    const Vec3 toTarget = Normalized({-1.0f, -1.0f, 0.0f});
    Look().SetLookAtTarget(Object("/Target"), 0.05f);
    Run(0.2f);
    EXPECT_GT(AngleBetween(Look().Object().Forward(), toTarget), 30.0f);
    Run(3.0f);
    EXPECT_THAT(Look().Object().Forward(), IsNear(toTarget, 0.01f));

    Look().EnableCameraControl();
    // 225 pixels are 45 degrees, just enough to raise the view from the target to the horizon.
    // Control therefore resumes from where the turn ended, not from the earlier angles.
    Swipe({0.0f, 225.0f});
    Run(0.2f);
    EXPECT_THAT(Look().Object().Forward(), IsNear(-kRight, 0.01f));
}

TEST_F(CameraLookTest, TheRigStartsAtTheHeadInASceneThatIsLoadedLate) {
    Run(2.0f);
    frameSeconds = 0.1f;
    AddPlayer("  position: [15, 0.75, 0]");
    EXPECT_THAT(Look().Position(), IsNear(Vec3(15.0f, 1.5f, 0.0f), 0.02f));
}

TEST_F(CameraLookTest, RootOffsetsShiftTheViewAndDieAwayWhileTheirAnimatorStands) {
    AddPlayer("  rotation: [0, 90, 0]");
    Run(0.5f);
    CameraRootAnimations& offsets = *Player::Instance->GetCameraRootAnimations();
    // Facing +x, the player's right is -z, so 0.3 to the right becomes z = -0.3 and 0.1 raises the
    // eye to 1.6. The 5 along the view has no effect.
    offsets.camPosAnim = {0.3f, 0.1f, 5.0f};
    Run(0.5f);
    EXPECT_THAT(Look().Position(), IsNear(Vec3(0.0f, 1.6f, -0.3f), 0.02f));

    offsets.animator->speed = 0.0f;
    Run(1.0f);
    EXPECT_NEAR(offsets.camPosAnim.x, 0.3f * std::exp(-1.0f), 0.005f);
}

TEST_F(CameraLookTest, LeansIntoASideStepAndComesUprightAgain) {
    AddPlayer();
    const SceneObject& tilted = Look().Object().GetInChildren<CameraTiltEffect>()->Object();
    Hold(Key{'d'});
    Run(1.5f);
    EXPECT_GT((tilted.LocalRotation() * kUp).x, 0.004f);
    Hold(Key{'d'}, false);
    Run(3.0f);
    EXPECT_NEAR((tilted.LocalRotation() * kUp).x, 0.0f, 0.0002f);
}

}  // namespace
}  // namespace quendrel
