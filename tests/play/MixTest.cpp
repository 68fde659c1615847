#include <ebur128.h>

#include <set>

#include "app/GameTypes.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Decoder.h"
#include "engine/core/Preferences.h"
#include "engine/data/AssetLibrary.h"
#include "engine/data/DataFiles.h"
#include "player/items/EquipableItem.h"
#include "player/items/EquipableSwitcher.h"
#include "player/movement/Player.h"
#include "player/movement/PlayerMovement.h"
#include "shell/audio/SoundManager.h"
#include "shell/audio/VolumeStep.h"
#include "support/BotTest.h"
#include "support/PooledSounds.h"
#include "support/ShopTest.h"

namespace quendrel {
namespace {

// Games on phones and consoles are mixed to these.
constexpr double kQuietestDay = -23.0;  // LUFS, integrated
constexpr double kLoudestDay = -16.0;
constexpr double kHighestPeak = -1.0;  // dBTP
constexpr float kClick = 2.0f;         // A step that stands this far out of the steps about it is heard as a click.

double Decibels(double level) { return 20.0 * std::log10(level); }

/// The largest step from one sample to the next among `frames`, in either channel.
float LargestStep(std::span<const Vec2> frames) {
    float largest = 0.0f;
    for (std::size_t index = 1; index < frames.size(); ++index) {
        const Vec2 step = glm::abs(frames[index] - frames[index - 1]);
        largest = std::max({largest, step.x, step.y});
    }
    return largest;
}

/// How far the step between `before` and `after` stands out of the steps on either side of it.
float Standing(std::span<const Vec2> before, std::span<const Vec2> after) {
    constexpr float kInaudible = 0.001f;  // A step under this is lost under the room's hums.
    const Vec2 step = glm::abs(after.front() - before.back());
    return std::max(step.x, step.y) / std::max({LargestStep(before), LargestStep(after), kInaudible});
}

/// Every sound starts, stops or changes its level where a frame's mix begins, so that is where a click would be.
class ClickFinder {
public:
    /// Frames of the mix that a frame of the game makes.
    explicit ClickFinder(std::size_t frame) : _frame(frame) {}

    void Listen(const std::vector<Vec2>& mix) {
        _recent.insert(_recent.end(), mix.begin(), mix.end());
        for (; _nextBoundary + kReach <= _heard + _recent.size(); _nextBoundary += _frame) {
            if (_nextBoundary < kReach) continue;
            const std::span<const Vec2> recent = std::span(_recent).subspan(_nextBoundary - kReach - _heard);
            const float standing = Standing(recent.first(kReach), recent.subspan(kReach, kReach));
            if (standing > sharpest) {
                sharpest = standing;
                sharpestAt = static_cast<double>(_nextBoundary) / kLoopbackRate;
            }
        }
        const std::size_t kept = std::min(_recent.size(), 2 * kReach);
        _heard += _recent.size() - kept;
        _recent.erase(_recent.begin(), _recent.end() - static_cast<std::ptrdiff_t>(kept));
    }

    float sharpest = 0.0f;
    double sharpestAt = 0.0;  ///< Seconds into the mix.

private:
    static constexpr std::size_t kReach = kLoopbackRate / 200;  // 5 ms

    std::size_t _frame;
    std::vector<Vec2> _recent;
    std::size_t _heard = 0;  ///< Frames before `_recent`.
    std::size_t _nextBoundary = 0;
};

/// How far the seam of a looping clip stands out of the wave about it: no further than 1, if it is not to be heard.
float SeamOf(const AudioClip& clip) {
    const std::unique_ptr<Decoder> decoder = Decoder::Open(clip.File());
    const auto [channels, rate, frames] = decoder->Format();
    std::vector<std::int16_t> samples(frames * static_cast<std::size_t>(channels));
    decoder->Read(samples);
    std::vector<Vec2> sound(frames);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const std::size_t at = frame * static_cast<std::size_t>(channels);
        sound[frame] = Vec2(samples[at], samples[at + static_cast<std::size_t>(channels) - 1]) / 32768.0f;
    }
    const auto reach = static_cast<std::size_t>(rate / 200);
    return Standing(std::span(sound).last(reach), std::span(sound).first(reach));
}

/// Meters the loopback mix as it comes, from the engine's start or from the end of a frame.
class Meter {
public:
    explicit Meter(float frameSeconds)
        : _state(ebur128_init(2, kLoopbackRate, EBUR128_MODE_I | EBUR128_MODE_M | EBUR128_MODE_TRUE_PEAK), &Destroy),
          _clicks(static_cast<std::size_t>(std::lround(frameSeconds * kLoopbackRate))) {}

    void Listen(const std::vector<Vec2>& mix) {
        if (mix.empty()) return;
        ebur128_add_frames_float(_state.get(), &mix[0].x, mix.size());
        _clicks.Listen(mix);
        _frames += mix.size();
        float power = 0.0f;
        for (const Vec2& frame : mix) {
            if (std::max(std::abs(frame.x), std::abs(frame.y)) >= 1.0f) ++fullScale;
            power += glm::dot(frame, frame) / 2.0f;
        }
        levels.push_back(10.0 * std::log10(std::max(power / static_cast<float>(mix.size()), 1e-12f)));
        double peak = 0.0;
        for (unsigned channel = 0; channel < 2; ++channel) {
            double channelPeak = 0.0;
            ebur128_prev_true_peak(_state.get(), channel, &channelPeak);
            peak = std::max(peak, channelPeak);
        }
        if (peak > loudestPeak) {
            loudestPeak = peak;
            loudestPeakAt = Seconds();
        }
        double momentary = -HUGE_VAL;
        ebur128_loudness_momentary(_state.get(), &momentary);
        if (momentary > loudestMoment) {
            loudestMoment = momentary;
            loudestMomentAt = Seconds();
        }
    }

    double Integrated() const {
        double loudness = -HUGE_VAL;
        ebur128_loudness_global(_state.get(), &loudness);
        return loudness;
    }

    double Seconds() const { return static_cast<double>(_frames) / kLoopbackRate; }
    const ClickFinder& Clicks() const { return _clicks; }

    double loudestPeak = 0.0;  ///< Linear.
    double loudestPeakAt = 0.0;
    double loudestMoment = -HUGE_VAL;  ///< LUFS, of 400 ms.
    double loudestMomentAt = 0.0;
    std::size_t fullScale = 0;   ///< Samples.
    std::vector<double> levels;  ///< dBFS, of each piece listened to.

private:
    static void Destroy(ebur128_state* state) { ebur128_destroy(&state); }

    std::unique_ptr<ebur128_state, void (*)(ebur128_state*)> _state;
    ClickFinder _clicks;
    std::size_t _frames = 0;
};

/// As the options screen leaves them.
void SetVolumes(const EngineOptions& options, int effects, int music) {
    Preferences preferences(options.preferencesFile);
    preferences.SetInt("SoundEffectVolume", effects);
    preferences.SetInt("MusicVolume", music);
    preferences.Save();
}

/// What no mix may do, at any volume.
void ExpectNoClipOrClick(const Meter& meter) {
    EXPECT_LE(meter.Clicks().sharpest, kClick) << "at " << meter.Clicks().sharpestAt << " s";
    EXPECT_LT(Decibels(meter.loudestPeak), kHighestPeak) << "at " << meter.loudestPeakAt << " s";
    EXPECT_EQ(meter.fullScale, 0U);
}

class MixTest : public BotTest, public testing::WithParamInterface<int> {
protected:
    MixTest() {
        frameSeconds = 1.0f / 30.0f;
        options.sound = SoundOutput::Loopback;
    }
};

INSTANTIATE_TEST_SUITE_P(, MixTest, testing::Values(volume_step::kDefault, volume_step::kLoudest),
                         [](const auto& test) { return test.param == volume_step::kDefault ? "Default" : "Loudest"; });

TEST_P(MixTest, ADayIsLoudEnoughNeverClipsAndNeverClicks) {
    SetVolumes(options, GetParam(), GetParam());
    DayBot& bot = NewBot();
    Meter meter(frameSeconds);
    double scareAt = -1.0;
    std::set<std::string> loops;
    bot.afterFrame = [&] {
        meter.Listen(Use<Audio>().TakeMix());
        for (const auto& source : FindAll<AudioSource>()) {
            if (!source->IsPlaying()) continue;
            if (source->loops) loops.insert(source->clip->Name());
            if (scareAt < 0.0 && source->clip->Name() == "sounds/jumpscare") scareAt = meter.Seconds();
        }
    };
    bot.Play();
    ASSERT_TRUE(bot.HasArrived());

    ExpectNoClipOrClick(meter);
    if (GetParam() == volume_step::kDefault) {
        EXPECT_GE(meter.Integrated(), kQuietestDay);
        EXPECT_LE(meter.Integrated(), kLoudestDay);
        ASSERT_GE(scareAt, 0.0);
        const auto inTheScare = testing::AllOf(testing::Ge(scareAt), testing::Le(scareAt + 2.0));
        EXPECT_THAT(meter.loudestMomentAt, inTheScare);
        EXPECT_THAT(meter.loudestPeakAt, inTheScare);
    }
    for (const std::string& clip : loops) {
        EXPECT_LE(SeamOf(*Use<AssetLibrary>().Load<AudioClip>(clip)), 1.0f) << clip;
    }
}

class ShopMixTest : public ShopTest {
protected:
    using Doing = std::function<void(Driver&, const Meter&)>;

    ShopMixTest() { options.sound = SoundOutput::Loopback; }

    /// The middle of the shop while `doing`, once the shop has settled.
    Meter ListenTo(int effects, int music, const Doing& doing) {
        Restart();
        SetVolumes(options, effects, music);
        Driver& driver = PlayFreeShop(StartPlace{{0.0f, 1.2f}, 180.0f});
        driver.Wait(1.0f);
        Use<Audio>().TakeMix();
        Meter meter(frameSeconds);
        driver.afterFrame = [&] { meter.Listen(Use<Audio>().TakeMix()); };
        doing(driver, meter);
        driver.afterFrame = {};
        return meter;
    }
};

// In the shop the hums are only the ground that everything else stands on.
TEST_F(ShopMixTest, TheMusicTheStepsAndTheTalkAreHeardOverTheHums) {
    constexpr float kListening = 6.0f;  // seconds
    const auto stand = [](Driver& driver, const Meter&) { driver.Wait(kListening); };
    const Meter hums = ListenTo(volume_step::kDefault, 0, stand);
    const Meter music = ListenTo(0, volume_step::kDefault, stand);
    const double room = std::ranges::max(hums.levels);

    std::vector<std::size_t> steps;  // The piece of the mix that each begins in.
    const Meter walking = ListenTo(volume_step::kDefault, 0, [&](Driver& driver, const Meter& meter) {
        Player::Instance->GetPlayerMovement()->OnStepCycleEnded.Subscribe(
            this, [&] { steps.push_back(meter.levels.size()); });
        for (const float side : {1.0f, -1.0f, -1.0f, 1.0f}) {
            driver.gestures.Drive(Vec2(side, 0.0f));
            driver.Wait(kListening / 4);
        }
        driver.gestures.Drive(Vec2(0.0f));
        driver.Wait(0.5f);
    });
    double quietestStep = HUGE_VAL;
    for (const std::size_t step : steps) {
        const auto heard =
            std::span(walking.levels).subspan(step, std::min<std::size_t>(12, walking.levels.size() - step));
        quietestStep = std::min(quietestStep, std::ranges::max(heard));
    }

    const Meter talking = ListenTo(volume_step::kDefault, 0, [&](Driver& driver, const Meter&) {
        SoundManager::Instance->SetPlayTypewriterSound(true);
        driver.Wait(kListening);
        SoundManager::Instance->SetPlayTypewriterSound(false);
    });
    EXPECT_GE(music.Integrated() - hums.Integrated(), 10.0);
    EXPECT_GE(steps.size(), 8U);
    EXPECT_GE(quietestStep - room, 8.0);
    EXPECT_GE(talking.Integrated() - hums.Integrated(), 6.0);
}

// The sounds that a day never needs, each made by its own event, at the highest volumes.
TEST_F(ShopMixTest, TheSoundsOfTheFixturesNeverClipOrClick) {
    SetVolumes(options, volume_step::kLoudest, volume_step::kLoudest);
    Meter meter(frameSeconds);
    std::set<std::string> heard;
    // Each in a shop of its own, which also tries the change of scene.
    const auto useIn = [&](StartPlace start, std::initializer_list<const char*> things) {
        Driver& driver = PlayFreeShop(start);
        driver.afterFrame = [&] {
            meter.Listen(Use<Audio>().TakeMix());
            for (const std::string& clip : OutOfThePool(Use<Scene>())) heard.insert(clip);
        };
        for (const char* thing : things) {
            if (thing == std::string_view("cup")) {
                EquipableSwitcher::Instance->TryEquipNewItem(Use<AssetLibrary>().Load<EquipableItem>("items/cup"));
                continue;
            }
            driver.Use(thing);
            driver.Wait(1.5f);
        }
        driver.Wait(4.0f);
        return std::ref(driver);
    };
    useIn({{-5.4f, 0.0f}, 90.0f},
          {"/LightSwitch", "/LightSwitch", "/StockHatch/Leaf", "/StockHatch/Leaf", "/StaffDoor", "/StaffDoor"});
    useIn({{-2.6f, -2.5f}, 230.0f}, {"cup", "/TrashCan"});
    Driver& driver = useIn({{1.8f, 1.0f}, 90.0f},
                           {"/ToiletDoor/Leaf", "/ToiletLid", "/FlushHandle", "/ToiletLid", "/ToiletDoor/Leaf"});
    driver.Pause();
    driver.Wait(0.5f);
    driver.Pause();
    driver.Wait(1.0f);

    EXPECT_THAT(heard,
                testing::IsSupersetOf({"sounds/switch", "sounds/hatch", "sounds/staff_door_close", "sounds/trash",
                                       "sounds/door_open", "sounds/door_close", "sounds/toilet_lid_open",
                                       "sounds/toilet_lid_close", "sounds/flush", "sounds/ui_back"}));
    ExpectNoClipOrClick(meter);
}

}  // namespace
}  // namespace quendrel
