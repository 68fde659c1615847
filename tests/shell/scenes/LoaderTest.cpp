/*
 * Checks that a load passes through LoadingScene, whose LoaderCallback moves on to the requested
 * scene a frame later. The fixture writes tiny scene files, so no real content is loaded.
 */
#include "shell/scenes/Loader.h"
#include "support/EngineTest.h"

namespace quendrel {
namespace {

class LoaderTest : public EngineTest {
protected:
    LoaderTest() {
        files.Write("scenes/LoadingScene.yaml", "[{LoaderCallback: {}}]");
        files.Write("scenes/MainMenu.yaml", "[{MainMenuCallbacks: {}}]");
        files.Write("scenes/Quendrel.yaml", "[]");
        Loader::OnLoadScene.Subscribe(this, [this] { ++announcements; });
    }

    std::string SceneAfterAFrame() {
        Step();
        return Use<Scene>().Name();
    }

    int announcements = 0;
};

TEST_F(LoaderTest, ALoadIsAnnouncedAndGoesThroughTheLoadingScene) {
    Loader::Load(GetEngine().GetServices(), Loader::Scenes::Quendrel);
    EXPECT_EQ(announcements, 1);
    EXPECT_EQ(SceneAfterAFrame(), "LoadingScene");
    EXPECT_EQ(SceneAfterAFrame(), "Quendrel");
}

TEST_F(LoaderTest, TheThankYouFlagLastsUntilTheMenusFirstFrame) {
    // With the third argument set, the load is not announced.
    Loader::Load(GetEngine().GetServices(), Loader::Scenes::MainMenu, true);
    EXPECT_EQ(announcements, 0);
    EXPECT_EQ(SceneAfterAFrame(), "LoadingScene");
    EXPECT_EQ(SceneAfterAFrame(), "MainMenu");
    // Runs the menu's starts without a full frame, to show that they can still read the flag
    // before the first frame clears it.
    Use<Scene>().RunPendingStarts();
    EXPECT_TRUE(Loader::shouldShowThankYouNote);
    Step();
    EXPECT_FALSE(Loader::shouldShowThankYouNote);
}

}  // namespace
}  // namespace quendrel
