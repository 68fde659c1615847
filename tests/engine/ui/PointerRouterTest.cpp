/*
 * Feeds fingers and a mouse to the interface and compares, word by word, what two overlapping
 * controls hear. Left is a small square in the bottom left corner, in front of Behind, which fills
 * the screen; Veil waits inactive above both. Take empties a diary, so each check covers what came
 * since the last one. The dropdown test then goes through the same input with a whole control.
 */
#include "engine/data/Schema.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiDropdown.h"
#include "support/PointerTest.h"

namespace quendrel {
namespace {

using enum PointerPhase;

/// Writes down what it hears.
struct PointerDiary final : Component, IPointerListener {
    void OnPointerEnter(const UiPointer&) override { heard += "enter "; }
    void OnPointerExit(const UiPointer&) override { heard += "exit "; }
    void OnPointerDown(const UiPointer&) override { heard += "down "; }
    void OnPointerUp(const UiPointer&) override { heard += "up "; }
    void OnPointerClick(const UiPointer&) override { heard += "click "; }
    void OnDrag(const UiPointer& pointer) override { heard += fmt::format("drag{} ", pointer.delta.x); }

    std::string Take() { return std::exchange(heard, {}); }

    std::string heard;
};

class PointerRouterTest : public PointerTest {
protected:
    void SetUp() override {
        Add(R"(
- {name: Left, Canvas: {order: 1}, UiRect: {anchor: [0, 0], size: [100, 100]}, CanvasGroup: {}}
- {name: Behind, Canvas: {}}
- {name: Veil, active: false, Canvas: {order: 2}, UiImage: {}}
)");
        left = &Object("/Left").Add<PointerDiary>();
        behind = &Object("/Behind").Add<PointerDiary>();
    }

    PointerDiary* left = nullptr;
    PointerDiary* behind = nullptr;
};

TEST_F(PointerRouterTest, EachFingerBelongsToWhatItFirstTouched) {
    Point(Down, 0, {50, 50});
    Point(Down, 1, {500, 50});
    Point(Move, 0, {400, 50});
    Point(Move, 1, {60, 50});
    Step(3);
    Point(Up, 0, {400, 50});
    Point(Up, 1, {600, 50});
    // Finger 0 is released outside Left, hence no click. Behind hears nothing of it, although the
    // finger ends above it.
    EXPECT_EQ(left->Take(), "enter down drag350 exit up ");
    // Finger 1 passes over Left without a word there and without an exit here, as Behind's own
    // area still holds it. The release at 600 first brings the missing drag from 60.
    EXPECT_EQ(behind->Take(), "enter down drag-440 drag540 up click exit ");
}

TEST_F(PointerRouterTest, AFingerIsLetGoWithTheFocusOrItsControl) {
    Point(Down, 0, {50, 50});
    Use<Input>().Feed(FocusLostEvent{});
    Step();
    // Losing the focus lets go with an up but without a click.
    EXPECT_EQ(left->Take(), "enter down up exit ");

    Point(Down, 0, {50, 50});
    Object("/Left").SetActive(false);
    Step();
    Object("/Left").SetActive(true);
    Point(Move, 0, {60, 50});
    Point(Up, 0, {60, 50});
    // Switched on again, Left does not get the old finger back: the later move and release go
    // unheard.
    EXPECT_EQ(left->Take(), "enter down up exit ");

    Point(Down, 0, {50, 50});
    Object("/Left").Destroy();
    Step();
    Point(Up, 0, {70, 50});
    // The release falls on Behind, which did not get the press and so hears nothing.
    EXPECT_EQ(behind->Take(), "");
}

TEST_F(PointerRouterTest, ARestingMouseNoticesWhatComesAndGoesUnderIt) {
    MoveMouse({50, 50});
    Object("/Veil").SetActive(true);
    Step();
    // Veil lies in front but does not block pointers yet, so Left keeps the mouse.
    EXPECT_EQ(left->Take(), "enter ");

    Find<CanvasGroup>("/Left").SetAlpha(0.0f);
    Step();
    EXPECT_EQ(left->Take(), "exit ");

    Find<UiGraphic>("/Veil").blocksPointers = true;
    Tap({50, 50}, kMousePointer);
    // The enter dates from when Left faded out under the mouse, the exit from when Veil began to
    // block. The tap itself does not get through.
    EXPECT_EQ(behind->Take(), "enter exit ");
}

using UiDropdownTest = PointerTest;

TEST_F(UiDropdownTest, ALongListStaysOnTheScreenAndClosesOnAPickOrAPressOutside) {
    Add("- {name: Choice, template: ui/dropdown, Canvas: {}, UiRect: {anchor: [1, 0]}}");
    auto& dropdown = Find<UiDropdown>("/Choice");
    std::vector<std::string> drinks(30, "Tea");
    drinks.back() = "Taro";
    dropdown.SetOptions(drinks, 2);
    std::vector<int> picks;
    // Subscribed after SetOptions, so that picks holds what the taps choose and nothing from the
    // setup.
    dropdown.OnValueChanged.Subscribe(this, [&picks](int value) { picks.push_back(value); });

    Tap("/Choice");
    ASSERT_TRUE(dropdown.IsExpanded());
    Tap(Vec2(5, 715));
    EXPECT_FALSE(dropdown.IsExpanded());

    Tap("/Choice");
    const UiFrame list = Use<Ui>().FrameOf(Object("/Choice/List"));
    // Clamping to the screen changes nothing if the list lies wholly within it.
    EXPECT_THAT(glm::clamp(Vec4(list.origin, list.Max()), Vec4(0), Vec4(1280, 720, 1280, 720)),
                IsNear(Vec4(list.origin, list.Max()), 0.01f));
    Tap(Use<Ui>().FrameOf(*Object("/Choice/List").Children().back()).Centre());
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(picks, std::vector{29});
    EXPECT_EQ(Find<UiText>("/Choice/Caption").Text(), "Taro");
}

}  // namespace
}  // namespace quendrel
