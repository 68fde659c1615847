/*
 * Checks where the interface places its rectangles and what it hands over for drawing. EdgesOf
 * reads finished frames in pixels, with y counted upwards, and QuadsDrawn counts what the
 * interface adds to a batch. Changes are read back at once, without a Step between.
 */
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiText.h"
#include "support/EngineTest.h"

namespace quendrel {
namespace {

class UiLayoutTest : public EngineTest {
protected:
    /// Left, bottom, right and top, in pixels.
    Vec4 EdgesOf(std::string_view path) {
        const UiFrame frame = Use<Ui>().FrameOf(Object(path));
        return {frame.origin, frame.Max()};
    }

    // Raises the draw event with a batch of its own, so nothing has to be rendered. A quad has
    // four corners.
    std::size_t QuadsDrawn() {
        QuadBatch batch;
        Use<Renderer>().OnDrawInterface.Raise(batch);
        return batch.Corners().size() / 4;
    }
};

TEST_F(UiLayoutTest, RectanglesKeepTheirAnchorsOnEveryScreen) {
    Add(R"(
- name: Screen
  Canvas: {}
  children:
    - {name: Corner, position: [-20, -20, 0], UiRect: {anchor: [1, 1], size: [100, 50]}}
    - {name: Bar, UiRect: {anchor: [0.5, 0], stretch: [1, 0], size: [-40, 10]}}
)");
    const struct {
        Int2 screen;
        Vec4 corner, bar;
    } cases[] = {
        {{1280, 720}, {1160, 650, 1260, 700}, {20, 0, 1260, 10}},
        {{3200, 1440}, {2960, 1300, 3160, 1400}, {40, 0, 3160, 20}},
        {{480, 900}, {420, 865, 470, 890}, {10, 0, 470, 5}},  // Narrower than 4:3, it goes by the width.
    };
    // One unit is a pixel at 720 rows and two at 1440. At 480 by 900 the scale is 480 / 960 = 0.5,
    // so the corner's margin of 20 becomes 10 and its right edge 470.
    for (const auto& [screen, corner, bar] : cases) {
        Use<Display>().SetResolution(screen);
        EXPECT_THAT(EdgesOf("/Screen/Corner"), IsNear(corner, 0.01f));
        EXPECT_THAT(EdgesOf("/Screen/Bar"), IsNear(bar, 0.01f));
    }
}

TEST_F(UiLayoutTest, ScaleActsAboutThePivotAndOnAllBelow) {
    Add(R"(
- name: Box
  scale: [2, 2, 0]
  UiRect: {pivot: [0, 0], size: [100, 100]}
  children: [{name: Dot, position: [10, 0, 0], UiRect: {size: [20, 20]}}]
)");
    EXPECT_EQ(EdgesOf("/Box"), Vec4(640, 360, 840, 560));
    // Inside the box the dot's centre is at (50 + 10, 50), so it spans 50 to 70 and 40 to 60.
    // Doubled from the pivot at (640, 360), that is 740 to 780 and 440 to 480.
    EXPECT_EQ(EdgesOf("/Box/Dot"), Vec4(740, 440, 780, 480));
}

TEST_F(UiLayoutTest, AStackFollowsItsActiveRowsAndTheirTexts) {
    Add(R"(
- name: List
  UiRect: {anchor: [0, 1], size: [120, 0], fitHeight: true}
  UiStack: {spacing: 5, padding: [10, 10]}
  children:
    - {name: First, UiRect: {stretch: [1, 0], fitHeight: true}, UiText: {text: 珍珠奶茶, fontSize: 20, lineSpacing: 1}}
    - {name: Second, UiRect: {anchor: [1, 0], size: [30, 30]}}
)");
    // Padding 10, a line of 20, spacing 5, a row of 30 and padding 10 make 75, down from 720.
    EXPECT_EQ(EdgesOf("/List"), Vec4(0, 645, 120, 720));
    EXPECT_EQ(EdgesOf("/List/Second"), Vec4(80, 655, 110, 685));

    Find<UiText>("/List/First").SetText("两杯珍珠奶茶");
    // Six letters of 20 need 120 where 100 are free, so a second line pushes the next row down by
    // 20.
    EXPECT_EQ(EdgesOf("/List/Second"), Vec4(80, 635, 110, 665));

    Object("/List/First").SetActive(false);
    // The hidden row takes its spacing with it: 10 + 30 + 10 = 50.
    EXPECT_EQ(EdgesOf("/List"), Vec4(0, 670, 120, 720));
}

TEST_F(UiLayoutTest, WhatCannotBeSeenIsNotDrawn) {
    Add(R"(
- name: Screen
  CanvasGroup: {}
  children:
    - {name: Line, Canvas: {}, UiText: {text: a 奶茶}}
    - {Canvas: {}, UiImage: {color: "#ffffff00"}}
    - {Canvas: {}, position: [2000, 0, 0], UiImage: {}}
)");
    EXPECT_EQ(QuadsDrawn(), 6U);  // Three letters, each with its shadow.
    Find<UiText>("/Screen/Line").visibleCharacters = 3;
    // The space counts as a visible character but draws nothing, which leaves two letters with
    // their shadows.
    EXPECT_EQ(QuadsDrawn(), 4U);
    Find<CanvasGroup>("/Screen").SetAlpha(0.0f);
    EXPECT_EQ(QuadsDrawn(), 0U);
}

}  // namespace
}  // namespace quendrel
