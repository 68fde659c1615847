/*
 * Checks one-shot playback through SoundManager: how loud a sound starts, how long its source
 * stays on loan, and what an old handle can still do. Playing returns a SoundHandle that turns
 * false once its source is back in the pool, so the cases watch the handle and InUse() to see a
 * loan end. After Restart() the sound manager has to be added again before Sounds() is used.
 */
#include "SoundTest.h"
#include "engine/core/Clock.h"
#include "engine/core/Preferences.h"

namespace quendrel {
namespace {

using SoundManagerTest = SoundTest;

TEST_F(SoundManagerTest, TheLevelFollowsTheStepAtTheStartAndTheStepIsSavedAtOnce) {
    AddSoundManager();
    const auto level = [&](float multiplier) {
        return Sounds().PlayOneShot(Clip("bell"), multiplier, 1).Source()->Volume();
    };
    // Opens a new Preferences on the file, so the value comes from disk and not from the running
    // engine's copy; -1 would mean nothing was stored.
    const auto saved = [&] { return Preferences(options.preferencesFile).GetInt("SoundEffectVolume", -1); };

    const SoundHandle earlier = Sounds().PlayOneShot(Clip("bell"), 1.8f, 1.0f);
    Sounds().IncreaseVolume();
    EXPECT_EQ(saved(), 6);
    // The step starts at 5 of 10, so this bell began at 1.8 * 0.5 = 0.9 and keeps that. At step 6
    // the same multiplier gives 1.08, capped at 1, and 0.5 gives 0.3.
    EXPECT_FLOAT_EQ(earlier.Source()->Volume(), 0.9f);
    EXPECT_FLOAT_EQ(level(1.8f), 1.0f);
    EXPECT_FLOAT_EQ(level(0.5f), 0.3f);

    // Twelve presses are more than the ten steps, so the two loops also show that the step stops
    // at 0 and at 10.
    for (int press = 0; press < 12; ++press) Sounds().DecreaseVolume();
    EXPECT_EQ(saved(), 0);
    EXPECT_FLOAT_EQ(level(1.0f), 0.0f);
    for (int press = 0; press < 12; ++press) Sounds().IncreaseVolume();

    Restart();
    AddSoundManager();
    EXPECT_EQ(Sounds().GetVolume(), 10.0f);
}

TEST_F(SoundManagerTest, ASourceReturnsAfterTheNominalLengthInRealTimeUnlessItIsReleasedByHand) {
    AddSoundManager();
    // Game time all but stands still, so a release timed by it would not come within this test.
    Use<Clock>().SetTimeScale(0.000005f);
    const SoundHandle slow = Sounds().PlayOneShot(Clip("switch"), 1.0f, 0.5f);
    const SoundHandle kept = Sounds().PlayOneShot(Clip("switch"), kRight, 1.0f, 1.0f, /*shouldReleaseManually=*/true);
    EXPECT_EQ(slow.Source()->Position(), Object("/Camera").Position());

    Run(Clip("switch")->Length() - 0.05f);
    EXPECT_TRUE(slow);
    Run(0.1f);
    EXPECT_FALSE(slow);
    EXPECT_TRUE(kept);
    Sounds().ReleaseOneShot(kept);
    EXPECT_TRUE(InUse().empty());
}

TEST_F(SoundManagerTest, NothingLeftOverFromAnEarlierHandOutTouchesALaterSound) {
    AddSoundManager();
    for (const bool isReleasedByHandFirst : {true, false}) {
        const SoundHandle earlier = Sounds().PlayOneShot(Clip("switch"), 1.0f, 1.0f);
        const Ref<const AudioSource> source = earlier.Source();
        earlier.FadeTo(Sounds(), 0.0f, 1.0f);
        if (isReleasedByHandFirst) Sounds().ReleaseOneShot(earlier);
        ASSERT_TRUE(RunUntil([&] { return !earlier; }));

        const SoundHandle later = Sounds().PlayOneShot(Clip("bell"), 1.0f, 1.0f);
        // The checks below prove something only if the pool lends the same source again.
        ASSERT_EQ(later.Source(), source);
        earlier.Stop();
        earlier.SetLoop(true);
        Sounds().ReleaseOneShot(earlier);
        // Lasts as long as the old fade, which would have pulled the volume below the bell's 1.0 *
        // 0.5 if it were still running.
        Run(1.0f);
        EXPECT_TRUE(source->IsPlaying());
        EXPECT_FALSE(source->loops);
        EXPECT_FLOAT_EQ(source->Volume(), 0.5f);

        later.FadeTo(Sounds(), 0.0f, 0.2f);
        Run(0.25f);
        EXPECT_FLOAT_EQ(source->Volume(), 0.0f);
        Sounds().ReleaseOneShot(later);
    }
}

TEST_F(SoundManagerTest, ThePoolLendsWithoutLimitAndKeepsFifty) {
    AddSoundManager();
    for (int count = 0; count < 60; ++count) Sounds().PlayOneShot(Clip("switch"), 1.0f, 1.0f);
    EXPECT_EQ(InUse().size(), 60U);
    Run(1.0f);
    // Sources back in the pool are inactive, so the search must include those; ten of the 60 are
    // gone.
    EXPECT_EQ(Use<Scene>().Root().GetAllInChildren<AudioSource>(Search::InactiveToo).size(), 50U);
}

TEST_F(SoundManagerTest, AMissingClipOrCameraIsAWarning) {
    Add("[{template: audio/sound_manager}]");
    EXPECT_FALSE(Sounds().PlayOneShot(Asset<AudioClip>(), 1.0f, 1.0f));
    Sounds().PlayOneShot(SoundManager::Clips(), 1.0f, 1.0f);
    EXPECT_EQ(log.Take(LogLevel::Warning, "There is no audio clip available to play"), 2);
    EXPECT_TRUE(InUse().empty());

    Sounds().PlayOneShot(Sounds().GetAudioClipRefSO()->UIClick, 1.0f, 1.0f);
    EXPECT_EQ(log.Take(LogLevel::Warning, "There is no main camera on the scene"), 1);
    // Without a camera the source is still lent, whereas without a clip none is.
    EXPECT_EQ(InUse().size(), 1U);
}

TEST_F(SoundManagerTest, TheTypewriterTicksInRealTimeWhileItsFlagIsOn) {
    AddSoundManager();
    Use<Clock>().SetTimeScale(0.000005f);
    const auto ticksInASecond = [&] {
        int ticks = 0;
        for (int frame = 0; frame < 60; ++frame) {
            Step();
            for (const Ref<AudioSource>& source : InUse()) {
                // Stopping a counted source keeps it from being counted again in the next frame
                // while it is still on loan.
                ticks += source->IsPlaying();
                source->Stop();
            }
        }
        return ticks;
    };
    Sounds().SetPlayTypewriterSound(true);
    EXPECT_THAT(ticksInASecond(), testing::AllOf(testing::Ge(10), testing::Le(12)));
    Sounds().SetPlayTypewriterSound(false);
    EXPECT_EQ(ticksInASecond(), 0);
}

}  // namespace
}  // namespace quendrel
