/*
 * Plays generated and shipped sounds, mostly through an output that hands back its mix, and judges
 * them by the samples in it. Wav and Tone build clips, Play sets up a listener and a source, and
 * Listen turns a stretch of the mix into a level for each channel. TakeMix empties what has
 * gathered, so a test may take once to clear and again to measure. Listening itself lets time
 * pass, which matters wherever a sound is about to end.
 */
#include <numbers>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Decoder.h"
#include "engine/core/Clock.h"
#include "support/EngineTest.h"

namespace quendrel {
namespace {

using testing::HasSubstr;

/// A WAV file of these samples, whatever its header is made to claim.
std::string Wav(std::span<const std::int16_t> samples, std::uint16_t channels, std::uint32_t rate) {
    // The width of each header field is that of the argument's type, so the casts and the U suffix
    // below decide the layout.
    const auto bytes = [](auto number) { return std::string(reinterpret_cast<const char*>(&number), sizeof(number)); };
    const auto size = static_cast<std::uint32_t>(samples.size_bytes());
    const auto frameSize = static_cast<std::uint16_t>(2 * channels);
    // The 36 counts what follows the RIFF size besides the samples: 4 bytes of WAVE, 24 of the fmt
    // chunk and 8 of the data chunk's head.
    return "RIFF" + bytes(size + 36) + "WAVEfmt " + bytes(16U) + bytes(std::uint16_t{1}) + bytes(channels) +
           bytes(rate) + bytes(frameSize * rate) + bytes(frameSize) + bytes(std::uint16_t{16}) + "data" + bytes(size) +
           std::string(reinterpret_cast<const char*>(samples.data()), size);
}

/// 400 Hz in mono at 32 kHz, whatever the header is made to claim.
std::string Tone(float seconds, std::uint16_t channels = 1, std::uint32_t rate = 32'000) {
    std::vector<std::int16_t> samples;
    for (long frame = 0; frame < std::lround(seconds * 32'000); ++frame) {
        // 80 frames to a turn at 32,000 a second make 400 Hz. Half a second is 200 whole turns, so
        // the clip ends just where its start carries on.
        const double turns = static_cast<double>(frame) / 80;
        samples.push_back(static_cast<std::int16_t>(16'384 * std::sin(2 * std::numbers::pi * turns)));
    }
    return Wav(samples, channels, rate);
}

class AudioTest : public EngineTest {
protected:
    AudioTest() {
        options.sound = SoundOutput::Loopback;
        files.Write("tone.wav", Tone(0.5f));
    }

    AudioSource& Play(const std::string& fields) {
        Add("[{name: Ears, AudioListener: {}}, {name: Source, AudioSource: {" + fields + "}}]");
        auto& source = Find<AudioSource>("/Source");
        source.Play();
        return source;
    }

    /// The level of the left and the right channel, once what came before has died away.
    Vec2 Listen(float seconds = 0.1f) {
        // Two steps let a change made just before reach the mix, and the first TakeMix throws
        // those steps away.
        Step(2);
        Use<Audio>().TakeMix();
        Run(seconds);
        const std::vector<Vec2> mix = Use<Audio>().TakeMix();
        Vec2 power(0.0f);
        for (const Vec2& frame : mix) power += frame * frame;
        return glm::sqrt(power / static_cast<float>(mix.size()));
    }

    bool IsHeard() { return glm::length(Listen(0.05f)) > 0.001f; }
};

TEST_F(AudioTest, ASoundIsLouderOnTheSideItComesFromAndFainterFromAfar) {
    AudioSource& source = Play("clip: tone, loops: true, isSpatial: true");
    source.Object().SetPosition(kRight);
    const Vec2 onTheRight = Listen();
    EXPECT_GT(onTheRight.y, 4 * onTheRight.x);

    // Facing +X, what lies towards +Z is on the left.
    Object("/Ears").SetRotation(FromEuler({0, 90, 0}));
    source.Object().SetPosition(4.0f * kForward);
    const Vec2 farLeft = Listen();
    EXPECT_GT(farLeft.x, 4 * farLeft.y);
    // Four times as far as before and a quarter as loud: the level falls with one over the
    // distance.
    EXPECT_NEAR(farLeft.x, onTheRight.y / 4, 0.01f);

    source.isSpatial = false;
    const Vec2 everywhere = Listen();
    EXPECT_NEAR(everywhere.x, everywhere.y, 0.001f);
    source.SetVolume(0.5f);
    EXPECT_THAT(Listen(), IsNear(everywhere / 2.0f, 0.002f));
}

TEST_F(AudioTest, PitchSetsTheSpeedAndAPauseHoldsNothing) {
    Use<Clock>().SetTimeScale(0.0f);
    const AudioSource& source = Play("clip: tone, pitch: 2");
    // At double pitch the half second lasts 0.25 s. After 0.15 s the first IsHeard takes about
    // 0.08 s more and ends just before that; the second listens after it.
    Run(0.15f);
    EXPECT_TRUE(IsHeard());
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FALSE(IsHeard());
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ALoopHasNoSeamAndEndsWithItsObject) {
    AudioSource& source = Play("clip: tone");
    source.loops = true;
    const float level = Listen().x;
    Run(3.0f);
    const std::vector<Vec2> mix = Use<Audio>().TakeMix();
    // The bend is the second difference of neighbouring frames. For this sine it stays near 0.4%
    // of the level, while a jump at the seam could be as large as the level itself.
    float sharpestBend = 0.0f;
    for (std::size_t index = 2; index < mix.size(); ++index) {
        sharpestBend = std::max(sharpestBend, std::abs(mix[index].x - 2 * mix[index - 1].x + mix[index - 2].x));
    }
    EXPECT_LT(sharpestBend, 0.01f * level);
    EXPECT_NEAR(Listen().x, level, 0.002f);

    source.Object().Destroy();
    EXPECT_FALSE(IsHeard());
}

// Cut off at once, a sound that is still heard would click.
TEST_F(AudioTest, WhatStopsASoundStillHeardFadesItOutWithinAFewMilliseconds) {
    // At 48 frames a millisecond this is 6 ms, or 288 frames.
    constexpr std::size_t kFewMilliseconds = 48 * 6;
    for (const bool isDestroyed : {false, true}) {
        Restart();
        AudioSource& source = Play("clip: tone, loops: true");
        const float level = Listen().x;
        // Listen has just emptied the mix, so one more step is needed before there is a last frame
        // to take.
        Step();
        const Vec2 lastBefore = Use<Audio>().TakeMix().back();
        if (isDestroyed) {
            source.Object().Destroy();
        } else {
            source.Stop();
        }
        Step();
        std::vector<Vec2> mix = Use<Audio>().TakeMix();
        // With the last frame from before the stop in front, the join itself is measured as well.
        mix.insert(mix.begin(), lastBefore);
        float largestStep = 0.0f;
        std::size_t lastHeard = 0;
        for (std::size_t index = 1; index < mix.size(); ++index) {
            largestStep = std::max(largestStep, std::abs(mix[index].x - mix[index - 1].x));
            if (std::abs(mix[index].x) > 1e-4f) lastHeard = index;
        }
        EXPECT_GT(lastHeard, 0U) << isDestroyed;
        EXPECT_LE(lastHeard, kFewMilliseconds) << isDestroyed;
        // A 400 Hz wave at 48 kHz steps by up to 5% of its height.
        EXPECT_LT(largestStep, 0.08f * std::sqrt(2.0f) * level) << isDestroyed;
        EXPECT_FALSE(IsHeard()) << isDestroyed;
    }
}

TEST_F(AudioTest, AnOggLoopOutlastsItsEndAndAnyNumberOfOtherSounds) {
    AudioSource& hum = Play("clip: sounds/room_tone, loops: true, pitch: 10");
    for (std::size_t count = 0; count < 2 * Audio::kVoiceCount; ++count) Add("[{AudioSource: {clip: tone}}]");
    for (const Ref<AudioSource>& source : FindAll<AudioSource>()) source->Play();
    // Long enough for the hum to pass its end and for the half-second tones to run out, so what is
    // heard afterwards is the hum.
    Run(hum.clip->Length() / hum.pitch + 0.5f);
    EXPECT_TRUE(IsHeard());
    hum.Object().SetActive(false);
    EXPECT_FALSE(IsHeard());
}

// Decoded ahead on a thread of its own, the stream must still reach the mix whole and in order, whatever that
// thread's pace: a step never lets the queue run dry.
TEST_F(AudioTest, AnOggStreamSoundsJustAsItsDecodedSamplesDo) {
    const DataFile ogg = Use<DataFiles>().Read("sounds/room_tone.ogg");
    const std::unique_ptr<Decoder> decoder = Decoder::Open(ogg);
    const auto [channels, rate, frames] = decoder->Format();
    std::vector<std::int16_t> samples(frames * static_cast<std::size_t>(channels));
    ASSERT_EQ(decoder->Read(samples), samples.size());
    // Written with the stream's own channels and rate, so the two clips differ only in how they
    // reach the mix.
    files.Write("decoded.wav", Wav(samples, static_cast<std::uint16_t>(channels), static_cast<std::uint32_t>(rate)));

    const auto mixOf = [this](const std::string& clip) {
        Restart();
        const AudioSource& source = Play("clip: " + clip + ", loops: true, pitch: 2");
        Run(source.clip->Length() / source.pitch + 0.5f);
        return Use<Audio>().TakeMix();
    };
    const std::vector<Vec2> streamed = mixOf("sounds/room_tone");
    const std::vector<Vec2> whole = mixOf("decoded");
    ASSERT_EQ(streamed.size(), whole.size());
    float largestDifference = 0.0f;
    Vec2 power(0.0f);
    for (std::size_t index = 0; index < whole.size(); ++index) {
        largestDifference = std::max(largestDifference, glm::distance(streamed[index], whole[index]));
        power += whole[index] * whole[index];
    }
    // Two silent mixes would also be equal, so this makes sure that something was played.
    EXPECT_GT(glm::length(power), 1.0f);
    EXPECT_EQ(largestDifference, 0.0f);
}

TEST_F(AudioTest, TheSilentOutputKeepsTheSameTime) {
    options.sound = SoundOutput::Silent;
    const AudioSource& source = Play("clip: tone");
    Run(0.48f);
    EXPECT_TRUE(source.IsPlaying());
    Run(0.04f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(log.Take(LogLevel::Warning, ""), 0);
}

// In a process of its own, since OpenAL chooses its driver only once.
TEST_F(AudioTest, WithoutADeviceThereIsOneWarningAndThePlayGoesOn) {
    const auto playWithoutDevice = [this] {
        setenv("ALSOFT_DRIVERS", "none", 1);
        options.sound = SoundOutput::Device;
        const AudioSource& source = Play("clip: tone");
        Run(0.4f);
        // A failed expectation in the child would not reach the parent, so the verdict travels as
        // the exit code. _Exit runs no destructors, hence the folder is removed by hand first.
        const bool isWell = source.IsPlaying() && log.Take(LogLevel::Warning, "No sound device") == 1;
        std::filesystem::remove_all(files.Path());
        std::_Exit(isWell ? EXIT_SUCCESS : EXIT_FAILURE);
    };
    // The threadsafe style starts the test program afresh for the child instead of only forking,
    // so no driver has been chosen there yet.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(playWithoutDevice(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

TEST_F(AudioTest, EveryShippedClipLoads) {
    for (const auto& file : std::filesystem::directory_iterator(options.dataFolders.back() / "sounds")) {
        EXPECT_EQ(Refusal("[{AudioSource: {clip: sounds/" + file.path().stem().string() + "}}]"), "not refused");
    }
}

TEST_F(AudioTest, DamagedClipsAreRefused) {
    const std::string ogg = Use<DataFiles>().Read("sounds/room_tone.ogg").bytes;
    std::string scratched = ogg;
    // One altered byte leaves the length as it was, so only a check of the contents can catch it.
    scratched[600] ^= 0x55;
    // Cut to 500 bytes, the 0.1 s tone still claims its 3,200 samples, or 6,400 bytes, in the
    // header.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "WAV or Ogg"},
        {"RIFF", "'fmt ' chunk"},
        {Tone(0.1f).substr(0, 500), "'data' chunk"},
        {Tone(0.0f), "some sound"},
        {Tone(0.1f, 0), "mono or stereo"},
        {Tone(0.1f, 1, 0), "a rate"},
        {ogg.substr(0, 1000), "undamaged"},
        {scratched, "undamaged"},
    };
    for (const auto& [bytes, complaint] : cases) {
        files.Write("damaged.wav", bytes);
        EXPECT_THAT(Refusal("[{AudioSource: {clip: damaged}}]"), AllOf(HasSubstr("damaged.wav"), HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace quendrel
