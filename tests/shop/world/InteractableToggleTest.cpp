/*
 * Checks that a toggle switches a lamp and its own prompt to and fro, and that it rests for about
 * a second after use.
 */
#include "engine/core/Clock.h"
#include "player/interaction/InteractReceiver.h"
#include "support/EngineTest.h"

namespace quendrel {
namespace {

using InteractableToggleTest = EngineTest;

TEST_F(InteractableToggleTest, AlternatesItsListsAndRestsInUnscaledTime) {
    Add(R"(
- name: Switch
  InteractReceiver: {_controlPromptString: Lights off}
  InteractableToggle:
    _promptTextA: Lights off
    _promptTextB: Lights on
    EventOnA: [{target: /Lamp, call: SceneObject.SetActive, with: false}]
    EventOnB: [{target: /Lamp, call: SceneObject.SetActive, with: true}]
- name: Lamp
)");
    Step();
    auto& receiver = Find<InteractReceiver>("/Switch");

    // The first use runs list A, which puts the lamp out, and then offers the text of B.
    receiver.InteractRequest();
    EXPECT_FALSE(Object("/Lamp").IsActive());
    EXPECT_EQ(receiver.GetControlPromptString(), "Lights on");

    Run(0.5f);
    Use<Clock>().SetTimeScale(0.0f);
    // In all 0.95 seconds have passed, but only 0.5 of them in scaled time. Being usable at 1.05
    // shows that the rest ignores the time scale.
    Run(0.45f);
    EXPECT_FALSE(receiver.GetInteractableTag());
    Run(0.1f);
    EXPECT_TRUE(receiver.GetInteractableTag());

    receiver.InteractRequest();
    EXPECT_TRUE(Object("/Lamp").IsActive());
    EXPECT_EQ(receiver.GetControlPromptString(), "Lights off");
}

}  // namespace
}  // namespace quendrel
