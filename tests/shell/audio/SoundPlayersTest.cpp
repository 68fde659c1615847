/*
 * Checks the components that play sounds by themselves: the music, a looping hum and a footstep.
 * The music has its own source and its own saved step, while the hum and the footstep borrow
 * sources from the SoundManager's pool, which is why those cases add one first.
 */
#include "SoundTest.h"
#include "engine/core/Preferences.h"
#include "shell/audio/Footstep.h"
#include "shell/audio/MusicManager.h"
#include "shell/audio/OneShotSoundPlayer.h"
#include "shell/scenes/Loader.h"

namespace quendrel {
namespace {

using SoundPlayersTest = SoundTest;

TEST_F(SoundPlayersTest, MusicFollowsItsOwnStepAtOnceAndRemembersIt) {
    const std::string scene = "[{template: audio/music_manager, MusicManager: {_volume: 3}}]";
    Add(scene);
    const auto& source = Find<AudioSource>("/Music");
    EXPECT_TRUE(source.IsPlaying() && source.loops);
    // Volume is the step over ten times the clip's multiplier: 3 gives 0.3 here, and below step 4
    // with multiplier 0.5 gives 0.2.
    EXPECT_FLOAT_EQ(source.Volume(), 0.3f);

    MusicManager::Instance->PlayMusicLoop(Clip("music_menu"), 0.5f);
    MusicManager::Instance->IncreaseVolume();
    EXPECT_FLOAT_EQ(source.Volume(), 0.2f);
    EXPECT_EQ(Preferences(options.preferencesFile).GetInt("MusicVolume", -1), 4);
    EXPECT_FALSE(Use<Preferences>().HasKey("SoundEffectVolume"));

    Restart();
    Add(scene);
    // The saved step 4 wins over the 3 written in the scene, and the multiplier is back at 1.
    EXPECT_FLOAT_EQ(Find<AudioSource>("/Music").Volume(), 0.4f);
}

TEST_F(SoundPlayersTest, ALoopStopsWhenALoadIsAnnouncedAndLeavesNoLoopInThePool) {
    AddSoundManager();
    Add("[{template: audio/hum, position: [1, 2, 3], OneShotSoundPlayer: {_soundToPlay: sounds/switch}}]");
    Run(2.0f);
    const Ref<AudioSource> source = InUse().at(0);
    EXPECT_TRUE(source->IsPlaying() && source->isSpatial);
    EXPECT_EQ(source->Position(), Vec3(1, 2, 3));

    Loader::Load(GetEngine().GetServices(), Loader::Scenes::MainMenu);
    // No frame has run since the load was announced, so the loop has to stop inside that call.
    EXPECT_FALSE(source->IsPlaying());
    // Getting the same source back shows that the hum returned it, and its loop flag must not pass
    // to the bell.
    EXPECT_EQ(Sounds().PlayOneShot(Clip("bell"), 1.0f, 1.0f).Source(), source);
    EXPECT_FALSE(source->loops);
}

TEST_F(SoundPlayersTest, APlayerWithoutAManagerOnlySaysSo) {
    Add("[{name: Hum, template: audio/hum, OneShotSoundPlayer: {_soundToPlay: sounds/switch}}]");
    Step();
    Find<OneShotSoundPlayer>("/Hum").StopSound();
    EXPECT_EQ(log.Take(LogLevel::Info, "There is no Sound Manager yet"), 1);
}

TEST_F(SoundPlayersTest, AFootstepSoundsAMetreBelowItsObject) {
    AddSoundManager();
    Add("[{name: Walker, position: [2, 1, 3], Footstep: {}}]");
    Find<Footstep>("/Walker").PlayFootstepSound();
    EXPECT_EQ(InUse().at(0)->Position(), Vec3(2, 0, 3));
}

}  // namespace
}  // namespace quendrel
