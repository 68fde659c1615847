/*
 * Checks hover and click feedback on buttons and dropdowns, then the tooltip, bobbing and trailer
 * widgets. The button cases count the events that ButtonVisual raises for any button, so the
 * numbers cover the whole scene and not one widget. Pointer input is simulated, and the mouse
 * stays where the last tap or move left it, which several cases depend on.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiDropdown.h"
#include "shell/widgets/ButtonVisualParentIdentifier.h"
#include "support/PointerTest.h"

namespace quendrel {
namespace {

// A pixel near the corner that none of the widgets here covers, used to move the mouse off them.
constexpr Vec2 kNowhere{1.0f, 1.0f};

class ButtonVisualTest : public PointerTest {
protected:
    ButtonVisualTest() {
        ButtonVisual::OnAnyUISelected.Subscribe(this, [this] { ++hovers; });
        ButtonVisual::OnAnyUIClicked.Subscribe(this, [this] { ++clicks; });
    }

    int hovers = 0;
    int clicks = 0;
};

TEST_F(ButtonVisualTest, RespondsOnlyWhenLetAndStopsWhenItsClickDisablesIt) {
    Add(R"(
- name: Entry
  template: ui/menu_entry
  Canvas: {}
)");
    Find<UiButton>("/Entry").OnClicked.Subscribe(this, [](UiButton& button) { button.SetInteractable(false); });
    auto& visual = Find<ButtonVisual>("/Entry");
    const Color rest = Find<UiText>("/Entry/Label").tint;
    // The visual has not been let yet, so nothing is counted, but the button itself is clicked and
    // its handler disables it. That is why it is enabled again below.
    Tap("/Entry", kMousePointer);
    EXPECT_EQ(hovers + clicks, 0);
    EXPECT_FALSE(Object("/Entry/Pearl").IsActive());

    Find<UiButton>("/Entry").SetInteractable(true);
    visual.SetIsButtonVisualInteractable(true);
    // The mouse still rests on the entry after the tap, so this call starts the hover without any
    // movement.
    visual.CheckIfPointerOverChildTextLabelAndHoverIfTrue();
    Run(0.11f);
    EXPECT_EQ(Object("/Entry/Label").LocalScale(), Vec3(1.05f, 1.05f, 0.0f));
    EXPECT_NE(Find<UiText>("/Entry/Label").tint, rest);
    EXPECT_TRUE(Object("/Entry/Pearl").IsActive());

    Tap("/Entry", kMousePointer);
    MoveMouse(kNowhere);
    // The click before this one disabled the button, so coming back and tapping adds neither a
    // hover nor a click.
    Tap("/Entry", kMousePointer);
    Run(0.11f);
    EXPECT_EQ(hovers, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Object("/Entry/Label").LocalScale(), Vec3(1.0f));
    EXPECT_EQ(Find<UiText>("/Entry/Label").tint, rest);
}

TEST_F(ButtonVisualTest, ADropdownRestsWhileItsListIsOpen) {
    Add(R"(
- name: Choice
  template: ui/dropdown
  Canvas: {}
  UiDropdown: {optionKeys: [quit.yes, quit.no]}
  ButtonVisual: {_enableIsButtonVisualInteractableOnEnable: true}
)");
    Tap("/Choice", kMousePointer);
    Step(5);
    EXPECT_FALSE(Find<UiDropdown>("/Choice").IsInteractable());

    // Clears the hover from opening the list, so the 1 below comes from closing it with the mouse
    // still over the dropdown.
    hovers = 0;
    Find<UiDropdown>("/Choice").Collapse();
    Step();
    EXPECT_TRUE(Find<UiDropdown>("/Choice").IsInteractable());
    EXPECT_EQ(hovers, 1);
}

TEST_F(ButtonVisualTest, AGroupDisablesItsButtonsOnceItIsRefreshed) {
    Add(R"(
- name: Group
  Canvas: {}
  ButtonVisualParentIdentifier: {}
  children:
    - {name: A, template: ui/link, ButtonVisual: {_parentIdentifier: ..}}
    - {name: B, template: ui/link, position: [200, 0, 0]}
)");
    Tap("/Group/A");
    // The group does not act on its buttons until it is refreshed, so this tap on A leaves B
    // alone.
    EXPECT_TRUE(Find<UiButton>("/Group/B").IsInteractable());

    Find<ButtonVisualParentIdentifier>("/Group").RefreshButtonVisuals();
    Tap("/Group/A");
    Tap("/Group/B");
    EXPECT_FALSE(Find<UiButton>("/Group/B").IsInteractable());
    // Both clicks are on A; the tap on B finds it disabled.
    EXPECT_EQ(clicks, 2);
}

using WidgetsTest = PointerTest;

TEST_F(WidgetsTest, ATooltipFadesWithThePointerAndNeverJumps) {
    Add(R"(
- name: Label
  Canvas: {}
  UiRect: {size: [100, 40]}
  UiText: {text: Language}
  Tooltip: {_canvasGroup: /Tip}
- {name: Tip, CanvasGroup: {}}
)");
    const auto& tip = Find<CanvasGroup>("/Tip");
    EXPECT_EQ(tip.Alpha(), 0.0f);
    MoveMouse(CentreOf("/Label"));
    Run(0.1f);
    EXPECT_NEAR(tip.Alpha(), 0.5f, 0.01f);

    for (int frame = 0; frame < 10; ++frame) {
        const float before = tip.Alpha();
        MoveMouse(frame % 2 == 0 ? kNowhere : CentreOf("/Label"));
        // The fade takes 0.2 s, so a frame of 1/60 s moves alpha by about 0.083. A fade that
        // restarted from 0 or 1 at each change would jump further.
        EXPECT_NEAR(tip.Alpha(), before, 0.09f);
    }
    // The last pass of the loop, frame 9, left the mouse on the label, so the tip now fades fully
    // in.
    Run(0.2f);
    EXPECT_EQ(tip.Alpha(), 1.0f);
    MoveMouse(kNowhere);
    Run(0.25f);
    EXPECT_EQ(tip.Alpha(), 0.0f);
}

TEST_F(WidgetsTest, BobbingReturnsToRestAndFadesInAnew) {
    Add("- {name: Arrow, position: [10, 20, 0], UiRect: {}, CanvasGroup: {}, UIBobbing: {bobLeftRight: true}}");
    Run(0.5f);
    // The swing is 5 units wide on each side and turns 2 radians a second, which makes sin(1)
    // after half a second.
    EXPECT_THAT(Object("/Arrow").LocalPosition(), IsNear(Vec3(10.0f + 5.0f * std::sin(1.0f), 20, 0), 0.01f));

    Object("/Arrow").SetActive(false);
    // Switching off has to restore the resting place; otherwise the next swing would start from a
    // shifted one.
    EXPECT_EQ(Object("/Arrow").LocalPosition(), Vec3(10, 20, 0));
    Object("/Arrow").SetActive(true);
    Run(0.25f);
    EXPECT_NEAR(Find<CanvasGroup>("/Arrow").Alpha(), 0.25f, 0.01f);
}

TEST_F(WidgetsTest, TheTrailerWaitsAndThenGlidesSlowAtBothEnds) {
    Add(R"(
- {name: Camera, TrailerScript: {_cameraTransform: ., _cameraMoveTo: /Goal}}
- {name: Goal, position: [10, 0, 0]}
)");
    Run(0.25f);
    EXPECT_EQ(Object("/Camera").Position().x, 0.0f);
    Run(1.78f);
    // A quarter of the way through a sine ease over 10 units gives 10 * (1 - cos(45 degrees)) / 2
    // = 1.46, where a steady speed would give 2.5.
    EXPECT_NEAR(Object("/Camera").Position().x, 1.46f, 0.05f);
    Run(5.3f);
    EXPECT_EQ(Object("/Camera").Position().x, 10.0f);
}

}  // namespace
}  // namespace quendrel
