/*
 * Tests how motions on one object are mixed into its position and rotation, and where they get
 * their data. Steady stands in for a motion with fixed targets, so that the outcome can be worked
 * out by hand; the real motions are used for timed forces and for the lookup of data by movement
 * state. The scenes are written as YAML, and the last test reads the message with which bad YAML
 * is refused.
 */
#include "engine/data/Schema.h"
#include "player/motion/AdditiveForceMotion.h"
#include "player/motion/BobMotion.h"
#include "player/motion/MotionDataHandler.h"
#include "player/motion/MotionMixer.h"
#include "player/motion/NoiseMotion.h"
#include "support/EngineTest.h"

namespace quendrel {
namespace {

using testing::HasSubstr;

/// The mixer holds one motion of each class.
template <int Kind>
class Steady final : public MotionBehaviour {
public:
    void UpdateMotion(float) override {
        SetTargetPosition(position);
        SetTargetRotation(rotation);
    }

    Vec3 position{0.0f};
    Vec3 rotation{0.0f};
};

using MotionMixerTest = EngineTest;

TEST_F(MotionMixerTest, EveryModeTurnsAnOffsetByTheMotionsBeforeItAndAboutThePivot) {
    for (const std::string mode : {"Frame", "LateFrame", "FixedStep", "FixedLerpFrame", "FixedLerpLateFrame"}) {
        // Doubled braces come out of fmt::format as single ones; {0} puts the mode in as name and
        // as setting.
        Add(fmt::format("- {{name: {0}, MotionMixer: {{_targetTransform: ., _pivotOffset: [0, 0, 2], _mixMode: {0}}}}}",
                        mode));
        SceneObject& camera = Object("/" + mode);
        camera.Add<Steady<0>>().rotation = {0, 90, 0};
        camera.Add<Steady<1>>().position = kForward;
        camera.Add<Steady<1>>().position =
            kUp;  // A second of its class neither joins nor, by leaving, ousts the first.
        Run(1.0f);
        camera.GetAll<Steady<1>>().back()->SetEnabled(false);
        Run(4.0f);
        // The turn of 90 degrees about the pivot (0, 0, 2) takes the origin to (-2, 0, 2). The
        // later offset (0, 0, 1) is turned as well, to (1, 0, 0), and the sum is (-1, 0, 2).
        EXPECT_THAT(camera.Position(), IsNear(Vec3(-1, 0, 2), 1e-3f)) << mode;

        camera.Get<MotionMixer>()->SetWeightMultiplier(0.0f);
        // With the mixer's weight at 0 the turn is gone. The offset ignores that weight, and is
        // now left unturned.
        camera.Get<Steady<1>>()->SetIgnoreParentMultiplier(true);
        Run(4.0f);
        EXPECT_THAT(camera.Position(), IsNear(kForward, 1e-3f)) << mode;
    }
}

TEST_F(MotionMixerTest, ForcesAddUpForTheirTimeAndThenLetGo) {
    Add("- {name: Camera, MotionMixer: {_targetTransform: .}, AdditiveForceMotion: {}}");
    Run(1.0f);
    auto& motion = Find<AdditiveForceMotion>("/Camera");
    motion.AddRotationForce({kUp * 30.0f, 1.0f}, 1.0f, SpringType::FastSpring);
    Run(1.0f);
    EXPECT_NEAR(ToEuler(motion.Rotation()).y, 30.0f, 0.5f);
    Run(2.0f);
    EXPECT_EQ(AngleBetween(motion.Rotation(), kNoRotation), 0.0f) << "with no force on the position";

    motion.AddPositionForce({kUp, 3.0f}, 1.0f, SpringType::SlowSpring);
    motion.AddDelayedPositionForce({{kUp, 2.0f}, 1.0f}, 2.0f, SpringType::SlowSpring);
    // This force is 1000 strong but lasts 0.005 s, and must leave no trace on x.
    motion.AddPositionForce({kRight, 0.005f}, 1000.0f, SpringType::SlowSpring);
    Run(3.0f);
    // Both upward forces act at 3 s, one of them after a delay of 1 s, and add up: (1 + 2) * 0.02
    // = 0.06.
    EXPECT_THAT(motion.Position(), IsNear(kUp * 0.06f, 1e-4f));
    Run(3.0f);
    EXPECT_THAT(motion.Position(), IsNear(Vec3(0.0f), 1e-4f));

    EXPECT_FALSE(motion.MotionMixer->GetMotionOfType<BobMotion>());
    EXPECT_EQ(log.Take(LogLevel::Error, "No motion of type ''T'' found"), 1);
}

TEST_F(MotionMixerTest, DataComesFromTheOverrideThenTheStateThenTheBaseThenNone) {
    Add(R"(
- name: Camera
  MotionMixer: {_targetTransform: .}
  NoiseMotion: {}
  MotionDataHandler:
    _profile:
      _baseProfile: {_motionData: [{State: Run, Data: [{type: NoiseMotionData, _noiseSpeed: 3}]}]}
      _motionData:
        - {State: None, Data: [{type: NoiseMotionData, _noiseSpeed: 1}, {type: BasicBobMotionData}]}
        - {State: Walk, Data: [{type: NoiseMotionData, _noiseSpeed: 2}, {type: NoiseMotionData, _noiseSpeed: 9}]}
        - {State: Slide, Data: [{type: NoiseMotionData, _noiseSpeed: 9}, ~]}
)");
    auto& handler = Find<MotionDataHandler>("/Camera");
    using enum MovementStateType;
    // None has 1 of its own. Walk has two entries of one kind, and the first, 2, wins. Run is
    // found in the base profile. Slide has an empty entry, which costs it its 9 too, so it falls
    // back to the 1 of None.
    for (const auto& [state, speed] :
         {std::pair{None, 1.0f}, {Walk, 2.0f}, {MovementStateType::Run, 3.0f}, {Slide, 1.0f}}) {
        handler.SetStateType(state);
        EXPECT_EQ(handler.GetData<NoiseMotionData>()->NoiseSpeed, speed) << EnumName(state);
    }
    // The state is still Slide, so this comes from None, and is found by its interface.
    EXPECT_TRUE(handler.GetData<IBobMotionData>());
    EXPECT_EQ(log.Take(LogLevel::Error, "Walk has data of its kind already"), 1);
    EXPECT_EQ(log.Take(LogLevel::Error, "Slide"), 1);

    const NoiseMotionData other;
    handler.SetDataOverride(other, true);
    // The handler returns the very object it was given, so an override has to live for as long as
    // it is set.
    EXPECT_EQ(handler.GetData<NoiseMotionData>(), &other);
    handler.SetDataOverride(other, false);
    EXPECT_NE(handler.GetData<NoiseMotionData>(), &other);
}

TEST_F(MotionMixerTest, AMasslessSpringAndAProfileThatIsItsOwnBaseAreRefused) {
    EXPECT_THAT(Refusal("- MotionMixer: {_targetTransform: .}\n  NoiseMotion: {_positionSpring: {Mass: 0}}"),
                HasSubstr("test.yaml:2: SpringSettings.Mass: expected a number above 0"));
    // A profile that is its own base would make a chain without an end.
    files.Write("motion/loop.yaml", "_baseProfile: motion/loop");
    EXPECT_THAT(Refusal("- MotionDataHandler: {_profile: motion/loop}"), HasSubstr("loop.yaml:1"));
}

}  // namespace
}  // namespace quendrel
