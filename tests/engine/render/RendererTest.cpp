/*
 * Builds small scenes from text, has the real renderer draw them offscreen, and compares single
 * pixels with colours worked out by hand. RendererTest supplies the eye, a white ambient light and
 * a four-coloured texture, and PictureTest turns a world point into the pixel that shows it. A
 * test adds objects, reads colours, changes something and reads again. Most changes are read back
 * without a Step; what needs time or the end of a frame, such as a fall or a destruction, steps
 * first.
 */
#include "engine/render/Decal.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/PictureTest.h"
#include "engine/render/PostProcessVolume.h"

namespace quendrel {
namespace {

/// Seen from 3 m along +Z, in a light that shows everything in its own colour.
class RendererTest : public PictureTest {
protected:
    RendererTest() {
        Bitmap quarters({2, 2}, Pixel(0));
        // Rows run from the top: red and green above, blue and a hole below. Four different texels
        // give away any flip or turn of the picture.
        quarters.pixels = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 0}};
        quarters.SavePng(files.Path() / "quarters.png");
        Add(R"(
- {name: Eye, position: [0, 0, -3], Camera: {}}
- {name: Look, PostProcessVolume: {profile: {ambient: "#ffffff"}}})");
    }
};

TEST_F(RendererTest, ShowsATextureUprightAndUnmirroredWithItsHolesCutOut) {
    Add(R"(
- Model: {parts: [{quad: [2, 2], turn: [0, 180, 0], material: {texture: quarters, blend: Cutout}}]}
- Model: {parts: [{box: [4, 4, 0.1], at: [0, 0, 1], color: "#ffff00"}]})");

    // Goes by the raw pixel (140, 70), left of and above the centre, because ColorOf would follow
    // a mirrored projection and so hide a mirrored picture.
    EXPECT_THAT(ColorAt(kSize / 2 + Int2(-20, -20)), Is(kRed));
    EXPECT_THAT(ColorOf({0.5f, 0.5f, 0.0f}), Is(kGreen));
    EXPECT_THAT(ColorOf({-0.5f, -0.5f, 0.0f}), Is(kBlue));
    EXPECT_THAT(ColorOf({0.5f, -0.5f, 0.0f}), Is(kRed + kGreen));
}

TEST_F(RendererTest, BlendsFromFarToNearWhateverTheOrderInTheScene) {
    Add(R"(
- Model: {parts: [{box: [1, 1, 0.1], at: [0, 0, -1], material: {color: "#ff000080", blend: Transparent}}]}
- Scenery: {}
  Model: {parts: [{box: [1, 1, 0.1], material: {color: "#00ff0080", blend: Transparent}}]}
- Model: {parts: [{box: [1, 1, 0.1], at: [0, 0, 1], material: {color: "#0000ff", blend: Additive}}]})");

    // From the far end, over black: blue added gives (0, 0, 1), half of green over it (0, 0.5,
    // 0.5), and half of red over that (0.5, 0.25, 0.25). The scene lists them the other way round.
    EXPECT_THAT(ColorOf({}), Is({0.5f, 0.25f, 0.25f}));
}

TEST_F(RendererTest, AnOverlayCameraShowsItsLayerThroughWalls) {
    Add(R"(
- Model: {parts: [{box: [9, 9, 0.1], color: "#0000ff"}]}
- {layer: Hand, position: [0, 0, 2], Model: {parts: [{sphere: 0.5, color: "#ff0000"}]}})");
    EXPECT_THAT(ColorOf({}), Is(kBlue));

    Add("- {position: [0, 0, -3], Camera: {overlay: true, layers: [Hand]}}");
    EXPECT_THAT(ColorOf({}), Is(kRed));
    // Beside the sphere, the overlay has to leave the first picture standing.
    EXPECT_THAT(ColorOf({1.5f, 0.0f, 0.0f}), Is(kBlue));
}

TEST_F(RendererTest, SceneryMayStillBeHiddenMovedRecolouredAndDestroyed) {
    Add("- {name: Room, Scenery: {}, children: [{name: Crate, Model: {parts: [{box: [1, 1, 1]}]}}]}");
    SceneObject& crate = Object("/Room/Crate");
    EXPECT_THAT(ColorOf({}), Is(kWhite));

    crate.SetActive(false);
    EXPECT_THAT(ColorOf({}), Is(kBlack));

    crate.SetActive(true);
    crate.Get<Model>()->color = {1.0f, 0.0f, 0.0f};
    EXPECT_THAT(ColorOf({}), Is(kRed));

    crate.SetPosition({2.0f, 0.0f, 0.0f});
    EXPECT_THAT(ColorOf({}), Is(kBlack));
    EXPECT_THAT(ColorOf(crate.Position()), Is(kRed));

    crate.Destroy();
    // Destruction takes effect in a Step, after which crate refers to nothing; hence the plain
    // numbers below.
    Step();
    EXPECT_THAT(ColorOf({2.0f, 0.0f, 0.0f}), Is(kBlack));
}

TEST_F(RendererTest, ALiquidRisesWithItsFillAndStaysLevelOnlyUnderGravity) {
    Add("- {name: Tea, Model: {parts: [{box: [2, 2, 0.1], material: {blend: Liquid}}]}}");
    auto& tea = Find<Model>("/Tea");
    const auto wetness = [this](float x, float y) { return BrightnessOf({x, y, 0.0f}); };

    // 0.3 leaves both ends dry and 0.6 wets both. 0.45 comes last because the turn below needs the
    // half-full box that it leaves behind.
    for (const auto& [fill, low, high] : {std::tuple{0.3f, 0.0f, 0.0f}, {0.6f, 1.0f, 1.0f}, {0.45f, 1.0f, 0.0f}}) {
        tea.SetFloat("_Fill", fill);
        EXPECT_NEAR(wetness(0.0f, -0.9f), low, 0.02f) << fill;
        EXPECT_NEAR(wetness(0.0f, 0.9f), high, 0.02f) << fill;
    }

    tea.Object().SetRotation(FromEuler({0.0f, 0.0f, 180.0f}));
    EXPECT_GT(wetness(0.0f, -0.5f), wetness(0.0f, 0.5f));
    // Without gravity the liquid turns with the box, so the upper half becomes the wet one.
    tea.SetInt("_ShouldAffectedByGravity", 0);
    EXPECT_LT(wetness(0.0f, -0.5f), wetness(0.0f, 0.5f));
}

TEST_F(RendererTest, ALiquidThatWobblesTiltsWhenCarriedAndSettles) {
    Add("- {name: Tea, Model: {parts: [{box: [1, 1, 1], material: {blend: Liquid}}]}}");
    auto& tea = Find<Model>("/Tea");
    tea.SetInt("_ShouldWobble", 1);
    for (int frame = 0; frame < 10; ++frame) {
        tea.Object().SetPosition(tea.Position() + kRight * 0.04f);
        Step();
    }
    EXPECT_LT(tea.GetAppearance().slosh.x, -0.1f);

    Run(3.0f);
    EXPECT_NEAR(tea.GetAppearance().slosh.x, 0.0f, 0.01f);
}

TEST_F(RendererTest, AStreamFallsWhileItPlaysAndRunsOutAfterwards) {
    Add("- {name: Tap, position: [0, 1, 0], ParticleEffect: {rate: 90, size: 0.1, stretch: 0.03, lifetime: 0.6}}");
    Run(0.1f);
    EXPECT_THAT(ColorOf({0.0f, 0.98f, 0.0f}), Is(kBlack));

    Find<ParticleEffect>("/Tap").Play();
    Run(0.7f);
    Find<ParticleEffect>("/Tap").Stop();
    Run(0.3f);
    // The youngest drop is 0.3 s old and has left the mouth, while older ones, which live for 0.6
    // s, still pass the origin 1 m below.
    EXPECT_THAT(ColorOf({0.0f, 0.9f, 0.0f}), Is(kBlack));
    EXPECT_THAT(ColorOf({}), Is(kWhite));

    Run(0.4f);
    EXPECT_THAT(ColorOf({}), Is(kBlack));
}

TEST_F(RendererTest, ADecalAndAContactShadowLieOnTheFloor) {
    Add(R"(
- {Scenery: {}, Model: {parts: [{from: [-4, -1.2, -4], to: [4, -1, 4]}]}}
- {name: Stain, position: [-1, -1, 0], Decal: {texture: quarters}}
- {position: [1, -0.8, 0], Model: {shadow: 0.8, parts: [{sphere: 0.05}]}})");
    const Vec3 stained{-1.25f, -1.0f, 0.25f};
    EXPECT_THAT(ColorOf(stained), Is(kRed));
    // The sample lies 20 cm nearer the eye than the little sphere, so what is dark is the floor
    // itself.
    EXPECT_LT(BrightnessOf({1.0f, -1.0f, -0.2f}), 0.6f);

    Find<Decal>("/Stain").SetEnabled(false);
    EXPECT_THAT(ColorOf(stained), Is(kWhite));
}

TEST_F(RendererTest, TheProfileFogsDithersAndDarkensAndTheBarsCoverTheirShare) {
    Add(R"(
- Model: {parts: [{box: [20, 20, 0.01], glow: 1}]}
- {name: Fog, PostProcessVolume: {profile: {fogColor: "#0000ff", fogStart: 1, fogEnd: 5}}})");
    // The wall is 3 m away, halfway between 1 and 5, so white is half mixed with blue.
    EXPECT_THAT(ColorOf({}), Is({0.5f, 0.5f, 1.0f}));

    Find<PostProcessVolume>("/Fog").barWeight = 0.1f;
    // A bar takes 0.1 of 180 rows: 0 to 17 above and 162 to 179 below.
    for (const int y : {17, 162}) EXPECT_THAT(ColorAt({100, y}), Is(kBlack));
    for (const int y : {18, 161}) EXPECT_THAT(ColorAt({100, y}), Is({0.5f, 0.5f, 1.0f}));

    Add("- PostProcessVolume: {profile: {lines: 90, colorLevels: 2, fogStart: 1, fogEnd: 5}}");
    // 90 lines on 180 rows make cells of 2 by 2 pixels, so diagonal neighbours match. With two
    // levels, a half tone becomes black in one cell and white in the next, which add up to white.
    EXPECT_EQ(ColorAt({100, 100}), ColorAt({101, 101}));
    EXPECT_THAT(ColorAt({100, 100}) + ColorAt({102, 100}), Is(kWhite));

    Add("- PostProcessVolume: {profile: {vignette: 0.5}}");
    // The newest volume has replaced the others: the corner is not black, so the bars are gone,
    // and the middle is white, so the fog is too.
    EXPECT_THAT(ColorAt({0, 0}), Is(kWhite * 0.5f));
    EXPECT_THAT(ColorOf({}), Is(kWhite));
}

TEST_F(RendererTest, TheInterfaceIsSharpAndFollowsItsTexture) {
    Add("- PostProcessVolume: {profile: {lines: 60, vignette: 1}, barWeight: 0.2}");
    Texture atlas(Bitmap({1, 4}, Pixel(0, 255, 0, 255)));
    Use<Renderer>().OnDrawInterface.Subscribe(this, [&atlas](QuadBatch& batch) {
        // Both quads lie on the upper bar, 36 rows high, and must escape the vignette and the
        // coarse lines. Their far edges are left out: pixel 10 is lit, 11 is not.
        batch.Add({{10, 10}, {11, 11}}, {1.0f, 0.0f, 0.0f});
        batch.Add({{50, 26}, {60, 30}}, {1.0f, 1.0f, 1.0f, 0.5f}, &atlas);
    });
    EXPECT_THAT(ColorAt({10, 10}), Is(kRed));
    EXPECT_THAT(ColorAt({11, 10}), Is(kBlack));
    EXPECT_THAT(ColorAt({59, 29}), Is(kGreen * 0.5f));
    EXPECT_THAT(ColorAt({59, 30}), Is(kBlack));

    atlas.Paint(0, 1) = atlas.Paint(0, 2) = Pixel(0, 0, 255, 255);
    // Four rows show four texels, one each, so texels 1 and 2, repainted after a first drawing,
    // must turn rows 27 and 28 blue.
    for (const auto& [y, color] : {std::pair{26, kGreen}, {27, kBlue}, {28, kBlue}, {29, kGreen}}) {
        EXPECT_THAT(ColorAt({50, y}), Is(color * 0.5f)) << y;
    }
}

TEST_F(RendererTest, ThePictureAndTheRaysFollowTheWindowsSize) {
    Add("- {position: [1, 1, 0], Model: {parts: [{sphere: 0.1}]}}");
    Use<Display>().SetResolution({640, 480});
    Step();

    EXPECT_EQ(Use<Renderer>().Screenshot().size, Int2(640, 480));
    EXPECT_THAT(ColorOf({1.0f, 1.0f, 0.0f}), Is(kWhite));
    const auto& camera = Find<Camera>("/Eye");
    const ScreenRay ray = camera.RayThrough(ScreenPointOf({1.0f, 1.0f, 0.0f}, camera));
    // From the eye at (0, 0, -3) to the sphere at (1, 1, 0).
    EXPECT_THAT(ray.direction, IsNear(glm::normalize(Vec3(1.0f, 1.0f, 3.0f)), 1e-4f));
}

}  // namespace
}  // namespace quendrel
