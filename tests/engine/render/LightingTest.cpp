/*
 * Renders a small lit scene and reads the brightness or colour of chosen points in the picture.
 * The fixture sets the ambient light to black, so what a point shows comes from the lamp unless a
 * test adds something else. Tests change the lamp or the models and measure the same points again.
 */
#include "engine/render/Light.h"
#include "engine/render/PictureTest.h"

namespace quendrel {
namespace {

/// Two rooms seen from above, a wall at X = 0 between them. The lamp and a table are in the west one.
class LightingTest : public PictureTest {
protected:
    static constexpr Vec3 kLitFloor{-1.5f, 0.0f, 1.0f};
    // The wall's face is at X = 0.1, so light leaking through or under it would show here first.
    static constexpr Vec3 kFloorBehindWall{0.3f, 0.0f, 0.0f};

    LightingTest() {
        Add(R"(
- {position: [0, 7, 0], rotation: [90, 0, 0], Camera: {}}
- {name: Look, PostProcessVolume: {profile: {ambient: "#000000"}}}
- Scenery: {}
  Model:
    parts:
      - {from: [-6, -0.2, -4], to: [6, 0, 4]}
      - {from: [-0.1, 0, -4], to: [0.1, 2.5, 4]}
      - {box: [0.6, 0.05, 0.6], at: [-1.5, 1.2, -0.6]}
- {name: Lamp, position: [-1.5, 2, 0], Light: {}})");
    }
};

TEST_F(LightingTest, WallsStopAllLightAndFurnitureMost) {
    const float open = BrightnessOf({-1.5f, 0.0f, 1.6f});
    // As far from the lamp as the open point, but the straight line to it passes the table's
    // height of 1.2 at Z = -0.64, within the table's span of -0.9 to -0.3.
    const float shaded = BrightnessOf({-1.5f, 0.0f, -1.6f});

    EXPECT_GT(open, 0.5f);
    EXPECT_THAT(shaded, testing::AllOf(testing::Gt(0.1f), testing::Lt(open * 0.6f)));
    EXPECT_EQ(BrightnessOf(kFloorBehindWall), 0.0f);
}

TEST_F(LightingTest, CornersAreDarkerThanOpenFloor) {
    // Both points below are in the east room, where the wall keeps the lamp's light out, so this
    // measures the ambient light alone.
    Add(R"(- PostProcessVolume: {profile: {ambient: "#ffffff"}})");

    EXPECT_NEAR(BrightnessOf({3.0f, 0.0f, 0.0f}), 1.0f, 0.02f);
    EXPECT_LT(BrightnessOf({0.2f, 0.0f, 0.0f}), 0.9f);
}

TEST_F(LightingTest, ALightCanFlickerGoOutMoveAndBeDestroyed) {
    auto& lamp = Find<Light>("/Lamp");
    const float full = BrightnessOf(kLitFloor);

    lamp.intensity = 0.25f;
    // Brightness goes with the square root of the intensity: sqrt(0.25) = 0.5.
    EXPECT_NEAR(BrightnessOf(kLitFloor), full * 0.5f, 0.02f);
    lamp.Object().SetActive(false);
    EXPECT_EQ(BrightnessOf(kLitFloor), 0.0f);
    lamp.intensity = 1.0f;
    lamp.Object().SetActive(true);
    EXPECT_NEAR(BrightnessOf(kLitFloor), full, 0.005f);

    lamp.Object().SetPosition({1.5f, 2.0f, 0.0f});
    EXPECT_EQ(BrightnessOf(kLitFloor), 0.0f);
    // The same spot in relation to the lamp as before, now on the other side of the wall.
    EXPECT_NEAR(BrightnessOf({1.5f, 0.0f, 1.0f}), full, 0.02f);

    lamp.Object().Destroy();
    Step();
    EXPECT_EQ(BrightnessOf({1.5f, 0.0f, 1.0f}), 0.0f);
}

TEST_F(LightingTest, WhatMovesIsLitLikeTheSceneryAroundIt) {
    const float floor = BrightnessOf(kLitFloor);
    // The mat is not under Scenery, so it can move. It covers the point measured, and its top must
    // look like the floor did.
    Add("- {name: Mat, position: [-1.5, 0.02, 1], Model: {parts: [{box: [0.4, 0.02, 0.4]}]}}");
    EXPECT_NEAR(BrightnessOf(kLitFloor), floor, 0.1f);

    // Now behind the wall, the mat must not keep the light of its old place.
    Object("/Mat").SetPosition({1.0f, 0.02f, 1.0f});
    EXPECT_EQ(BrightnessOf(Object("/Mat").Position()), 0.0f);
}

TEST_F(LightingTest, AFittingGlowsWithItsLight) {
    // Placed in the dark room, so the white can't come from the lamp shining on it.
    Add("- {position: [2, 1, 0], Model: {glowsWith: /Lamp, parts: [{sphere: 0.3, glow: 1}]}}");
    EXPECT_THAT(ColorOf({2.0f, 1.0f, 0.0f}), Is(kWhite));

    Find<Light>("/Lamp").intensity = 0.5f;
    EXPECT_THAT(ColorOf({2.0f, 1.0f, 0.0f}), Is(kWhite * 0.5f));
    Find<Light>("/Lamp").SetEnabled(false);
    EXPECT_THAT(ColorOf({2.0f, 1.0f, 0.0f}), Is(kBlack));
}

TEST_F(LightingTest, AbsurdSceneryIsDrawnWithoutHarm) {
    // Huge, empty and far-off shapes, an object scaled to nothing and a tube without length, all
    // in one scenery.
    Add(R"(
- Scenery: {}
  children:
    - Model: {parts: [{box: [900, 900, 900], at: [0, -500, 0]}, {box: [1e6, 1, 1]}, {box: [0, 0, 0]}]}
    - {scale: [0, 0, 0], Model: {parts: [{sphere: 1}]}}
    - {position: [1e6, 0, 0], Light: {}, Model: {parts: [{tube: [[0, 0, 0], [0, 0, 0]]}, {sphere: 1}]}})");

    // The table's top is at 1.225, above the endless box that ends at 0.5, so the camera must
    // still see it lit.
    EXPECT_GT(BrightnessOf({-1.5f, 1.22f, -0.6f}), 0.1f);
}

}  // namespace
}  // namespace quendrel
