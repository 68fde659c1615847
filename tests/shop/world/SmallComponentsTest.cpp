/*
 * Checks four small scene components, each in a scene of its own: a flickering light, objects
 * turned by the camera, objects shown by a body's kind, and a light whose state is cycled by
 * presses. Each test adds its objects as scene text, steps the engine so they start, and reads the
 * outcome.
 */
#include <set>

#include "engine/render/Light.h"
#include "shop/world/LightmapSwapperLight.h"
#include "shop/world/TorchFlicker.h"
#include "support/EngineTest.h"

namespace quendrel {
namespace {

using SmallComponentsTest = EngineTest;

TEST_F(SmallComponentsTest, AFlickerStepsWithinItsRangeAndOnceOffStaysOff) {
    Add("- {name: Lamp, Light: {}, TorchFlicker: {flicker: true}}");
    const auto levelsOfASecond = [this] {
        // A set keeps equal values once, so its size counts the different levels seen in 60
        // frames. About 10 means a new level roughly every sixth frame.
        std::set<float> levels;
        for (int frame = 0; frame < 60; ++frame) {
            Step();
            levels.insert(Find<Light>("/Lamp").intensity);
        }
        return levels;
    };
    const std::set<float> levels = levelsOfASecond();
    EXPECT_NEAR(static_cast<double>(levels.size()), 10.0, 1.0);
    EXPECT_GE(*levels.begin(), 3.0f);
    EXPECT_LE(*levels.rbegin(), 8.0f);

    Find<TorchFlicker>("/Lamp").flicker = false;
    Run(0.2f);
    Find<TorchFlicker>("/Lamp").flicker = true;
    // A single level in a whole second shows that setting the flag again does not restart the
    // flicker.
    EXPECT_EQ(levelsOfASecond().size(), 1U);
}

TEST_F(SmallComponentsTest, EachModeTurnsAnObjectItsOwnWay) {
    Add("- {position: [1, 0, 0], Camera: {}}");
    // The camera is at x = 1 and each object at x = 5, so the way from camera to object is +4
    // along x. LookAt faces that way, and its inverse faces the camera. The starting rotation
    // matches none of the expected directions, so an object left unturned would fail.
    const std::pair<std::string, Vec3> cases[] = {
        {"LookAt", kRight},
        {"LookAtInverted", -kRight},
        {"CameraForward", kForward},
        {"CameraForwardInverted", -kForward},
    };
    for (const auto& [mode, forward] : cases) {
        Add(fmt::format("- {{name: {0}, position: [5, 0, 0], rotation: [40, 40, 0], LookAtCamera: {{_mode: {0}}}}}",
                        mode));
        Step();
        EXPECT_THAT(Object("/" + mode).Forward(), IsNear(forward, 1e-4f)) << mode;
    }
}

TEST_F(SmallComponentsTest, ObjectsFollowWhetherABodyStartsKinematicUnlessTheCheckIsOff) {
    // The third body is not kinematic either, so Left would be hidden like Hidden if its check
    // were not off.
    Add(R"(
- {Body: {kinematic: true}, EnableIfIsKinematic: {_sceneObjectsToSet: [/Shown]}}
- {Body: {}, EnableIfIsKinematic: {_sceneObjectsToSet: [/Hidden]}}
- {Body: {}, EnableIfIsKinematic: {_sceneObjectsToSet: [/Left], _checkOnStart: false}}
- {name: Shown, active: false}
- {name: Hidden}
- {name: Left}
)");
    Step();
    EXPECT_TRUE(Object("/Shown").IsActive());
    EXPECT_FALSE(Object("/Hidden").IsActive());
    EXPECT_TRUE(Object("/Left").IsActive());
}

TEST_F(SmallComponentsTest, PressesCycleTheStateOfALightThatIsBeingDebugged) {
    Add(R"(
- LightmapSwapperManager: {maxStatesCount: 2}
- {name: Lamp, LightmapSwapperLight: {_debug: true}}
)");
    Step();
    auto& lamp = Find<LightmapSwapperLight>("/Lamp");
    // The maximum of 2 is itself a state, so the third press wraps round to 0.
    for (const int state : {1, 2, 0}) {
        lamp.OnPointerPressed();
        EXPECT_EQ(lamp.currentLightState, state);
    }
}

}  // namespace
}  // namespace quendrel
