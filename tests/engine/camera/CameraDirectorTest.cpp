/*
 * Lends a camera to virtual cameras and checks the way there, the stay and the way back. The
 * fixture hangs the eye on a head and adds a face and a screen, whose priorities the tests raise
 * and lower to borrow the eye and return it. A feedback player on a separate object sets off a
 * shake.
 */
#include "engine/camera/CameraDirector.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

namespace quendrel {
namespace {

class CameraDirectorTest : public EngineTest {
protected:
    CameraDirectorTest() {
        Add(R"(
- name: Head
  position: [0, 1.5, 0]
  children:
    - name: Eye
      Camera: {fieldOfView: 70}
      CameraDirector:
        defaultBlend: {seconds: 1}
        customBlends: {blends: [{to: Screen, seconds: 0.2}, {from: Screen, seconds: 0}]}
- {name: Face, position: [4, 1.5, 0], rotation: [0, 90, 0], VirtualCamera: {priority: 1, fieldOfView: 30}}
- {name: Screen, position: [0, 1, 2], VirtualCamera: {}}
- {name: Scare, FeedbackPlayer: {}, CameraShake: {seconds: 0.5, degrees: 3}}
)");
    }

    Camera& Eye() { return Find<Camera>("/Head/Eye"); }
    bool IsBlending() { return Find<CameraDirector>("/Head/Eye").IsBlending(); }
    void SetPriority(std::string_view path, int priority) { Find<VirtualCamera>(path).priority = priority; }
};

TEST_F(CameraDirectorTest, BorrowsTheCameraAndGivesItBackAsItsOwnerLeftIt) {
    Step();
    EXPECT_FALSE(IsBlending());
    EXPECT_EQ(Eye().Position(), Vec3(0.0f, 1.5f, 0.0f));

    SetPriority("/Face", 1000);
    Step();
    // The step above starts the blend, and half of its one second later the eye is midway between
    // x = 0 and x = 4.
    Run(0.5f);
    EXPECT_TRUE(IsBlending());
    EXPECT_THAT(Eye().Position(), IsNear(Vec3(2.0f, 1.5f, 0.0f), 0.01f));

    Run(0.6f);
    // Written while the eye is lent out: the view keeps the face's 30, and the owner's 80 comes
    // back at the end.
    Eye().fieldOfView = 80.0f;
    Object("/Head").SetPosition({0.0f, 1.0f, 0.0f});
    Step();
    EXPECT_FALSE(IsBlending());
    EXPECT_THAT(Eye().Position(), IsNear(Vec3(4.0f, 1.5f, 0.0f), 0.001f));
    EXPECT_THAT(Eye().Object().Forward(), IsNear(kRight, 0.001f));
    EXPECT_EQ(Eye().fieldOfView, 30.0f);

    Object("/Face").Destroy();
    Run(1.1f);
    EXPECT_EQ(Eye().Object().LocalPosition(), Vec3(0.0f));
    EXPECT_EQ(Eye().Object().LocalRotation(), kNoRotation);
    EXPECT_EQ(Eye().fieldOfView, 80.0f);
}

TEST_F(CameraDirectorTest, AChangeOfMindJoltsNeitherPositionNorSpeed) {
    SetPriority("/Face", 100);
    float speed = 0.0f;
    for (int frame = 0; frame < 100; ++frame) {
        if (frame == 30) SetPriority("/Face", 0);
        const float before = Eye().Position().x;
        Step();
        const float newSpeed = (Eye().Position().x - before) / frameSeconds;
        // The exchange hands over the last frame's speed and stores the new one. Four metres in
        // one second means 4 m/s on average, so a blend that stopped dead or turned round at frame
        // 30 would break the limit of 1.
        ASSERT_NEAR(newSpeed, std::exchange(speed, newSpeed), 1.0f) << frame;
    }
    EXPECT_FALSE(IsBlending());
}

TEST_F(CameraDirectorTest, ACustomBlendIsSeenHoweverLongTheFrame) {
    frameSeconds = 0.3f;
    SetPriority("/Screen", 1000);
    // The frame is longer than the 0.2 s blend, yet the step that starts it must still show it
    // under way.
    Step();
    EXPECT_TRUE(IsBlending());
    Step();
    EXPECT_FALSE(IsBlending());

    SetPriority("/Screen", 0);
    Step();
    EXPECT_EQ(Eye().Position(), Vec3(0.0f, 1.5f, 0.0f));
}

TEST_F(CameraDirectorTest, AShakeDiesAwayWithoutATrace) {
    Find<FeedbackPlayer>("/Scare").Play();
    Step();
    EXPECT_GT(AngleBetween(Eye().Rotation(), kNoRotation), 1.0f);
    Run(0.6f);
    EXPECT_EQ(Eye().Rotation(), kNoRotation);
}

}  // namespace
}  // namespace quendrel
