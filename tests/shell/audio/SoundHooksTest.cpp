/*
 * Raises the events of the game and its interface by hand and checks which sounds come of them.
 * Begin loads the sound manager beside sleeping senders, a Hook pairs an event with the clip,
 * level and place expected, and NewSounds collects and stops what has begun to play. The later
 * tests count frames with PitchesDuring to follow how pitches climb, rest and wait out a pause.
 */
#include "SoundTest.h"
#include "engine/core/Clock.h"
#include "engine/data/Schema.h"
#include "player/items/EquipableSwitcher.h"
#include "player/items/InteractableItemPlacer.h"
#include "player/items/InteractablePickup.h"
#include "player/items/InteractablePickupBox.h"
#include "player/movement/Player.h"
#include "player/movement/PlayerMovement.h"
#include "player/state/PauseManager.h"
#include "shell/widgets/ButtonVisual.h"
#include "shop/drinks/MilkTea.h"
#include "shop/store/InteractableMoney.h"
#include "shop/store/StoreManager.h"

namespace quendrel {
namespace {

using testing::FloatNear;
using testing::IsEmpty;
using testing::Pointwise;

// Two different places, so that a sound's position tells whose it took.
const Vec3 kSenderPlace{1.0f, 2.0f, 3.0f};
const Vec3 kHandPlace{4.0f, 5.0f, 6.0f};

class SoundHooksTest : public SoundTest {
protected:
    struct Hook {
        Action raise;
        std::string clip;
        float multiplier = 1.0f;
        // Empty for a sound that is not spatial.
        std::optional<Vec3> position{};
    };

    /// The senders stay asleep: only their events and their places matter here.
    void Begin(const std::string& managerFields = "") {
        Add("[{name: Camera, Camera: {}}, {name: Senders, active: false}, {name: Hand, active: false}]");
        Add("[{template: audio/sound_manager, SoundManager: {" + managerFields + "}}]");
        Object("/Senders").SetPosition(kSenderPlace);
        Object("/Hand").SetPosition(kHandPlace);
        PauseManager::Instance = Sender<PauseManager>();
        StoreManager::Instance = Sender<StoreManager>();
        EquipableSwitcher::Instance = Object("/Hand").Add<EquipableSwitcher>();
        // The instances are set before this step, so that the manager's first frame finds them.
        Step();
    }

    template <class T>
    T& Sender() {
        return Object("/Senders").Add<T>();
    }

    template <class T>
    Action Raising(Event<T&>& event) {
        // Adds a fresh sender on each raise, and keeps a reference to the event, which must
        // outlive the action.
        return [this, &event] { event.Raise(Sender<T>()); };
    }

    std::vector<Hook> InterfaceHooks() {
        return {{Raising(ButtonVisual::OnAnyUISelected), "ui_select", 0.4f},
                {Raising(ButtonVisual::OnAnyUIClicked), "ui_click", 0.8f}};
    }

    // The clips are regular expressions, so "pickup_" accepts any of its variants, and
    // "money_[12]" does not match a "money_spawn_" clip. The drop is expected at the hand,
    // although its sender stands elsewhere: its place comes from the switcher's instance.
    std::vector<Hook> GameHooks() {
        return {
            {Raising(PauseManager::Instance->OnGamePaused), "ui_click", 0.8f},
            {Raising(PauseManager::Instance->OnGameUnpaused), "ui_back", 0.8f},
            {Raising(InteractablePickup::OnAnyPickup), "pickup_", 1.0f, kSenderPlace},
            {Raising(InteractablePickupBox::OnAnyPickup), "pickup_", 1.0f, kSenderPlace},
            {Raising(EquipableSwitcher::Instance->OnDrop), "drop_", 1.0f, kHandPlace},
            {Raising(InteractableItemPlacer::OnAnyItemPlaced), "place_", 1.0f, kSenderPlace},
            {Raising(MilkTea::OnAnyMilkTeaCombined), "combine_", 1.0f, kSenderPlace},
            {Raising(InteractableMoney::OnAnyMoneyTaken), "money_[12]"},
            {Raising(StoreManager::Instance->OnMoneySpawned), "money_spawn_"},
        };
    }

    /// The sounds that have begun since the last call.
    std::vector<Ref<AudioSource>> NewSounds() {
        std::vector<Ref<AudioSource>> sounds = InUse();
        std::erase_if(sounds, [](const Ref<AudioSource>& source) { return !source->IsPlaying(); });
        // Stopping them keeps the next call from returning them again; clip, pitch and volume can
        // still be read.
        for (const Ref<AudioSource>& source : sounds) source->Stop();
        return sounds;
    }

    std::vector<float> PitchesDuring(float seconds) {
        std::vector<float> pitches;
        for (long frames = std::lround(seconds / frameSeconds); frames > 0; --frames) {
            // Looks before it steps, so a sound raised just before the call counts in the first
            // frame, and one begun in the last step is left for the next call.
            for (const Ref<AudioSource>& source : NewSounds()) pitches.push_back(source->pitch);
            Step();
        }
        return pitches;
    }

    void ExpectHeard(const std::vector<Hook>& hooks) {
        for (const Hook& hook : hooks) {
            SCOPED_TRACE(hook.clip);
            hook.raise();
            const std::vector<Ref<AudioSource>> sounds = NewSounds();
            ASSERT_EQ(sounds.size(), 1U);
            const AudioSource& sound = *sounds.front();
            EXPECT_THAT(sound.clip->Name(), testing::ContainsRegex(hook.clip));
            // 0.5 is the level at a multiplier of 1, so a click at 0.8 is heard at 0.4.
            EXPECT_FLOAT_EQ(sound.Volume(), 0.5f * hook.multiplier);
            EXPECT_EQ(sound.pitch, 1.0f);
            EXPECT_EQ(sound.isSpatial ? std::optional(sound.Position()) : std::nullopt, hook.position);
        }
    }

    static auto Are(const std::vector<float>& pitches) { return Pointwise(FloatNear(0.001f), pitches); }
};

TEST_F(SoundHooksTest, EachEventHasItsClipLevelPitchAndPlace) {
    Begin();
    ExpectHeard(InterfaceHooks());
    ExpectHeard(GameHooks());
}

TEST_F(SoundHooksTest, InTheMenuOnlyTheInterfaceIsHeard) {
    Begin("_isInMenu: true");
    ExpectHeard(InterfaceHooks());
    for (const Hook& hook : GameHooks()) hook.raise();
    EXPECT_THAT(NewSounds(), IsEmpty());
}

TEST_F(SoundHooksTest, MoneyTakenInARowClimbsToACapAndStartsOverAfterARest) {
    Begin();
    const Action take = Raising(InteractableMoney::OnAnyMoneyTaken);
    // Each note taken adds 0.4 to the pitch, up to 2.6. Gaps of 2.9 s still count as a row.
    for (const float pitch : {1.0f, 1.4f, 1.8f, 2.2f, 2.6f, 2.6f}) {
        take();
        EXPECT_THAT(PitchesDuring(2.9f), Are({pitch}));
    }
    // Makes the gap 2.9 + 0.2 = 3.1 s, long enough to start over at 1.
    Run(0.2f);
    take();
    EXPECT_THAT(PitchesDuring(0.1f), Are({1.0f}));
}

TEST_F(SoundHooksTest, APayoutIsARisingRunOfTicksThatAPauseHolds) {
    Begin();
    const Action pay = Raising(StoreManager::Instance->OnMoneySpawned);
    // All five are raised at once; the ticks follow one by one, and each 0.18 s window holds one.
    for (int coin = 0; coin < 5; ++coin) pay();
    EXPECT_THAT(PitchesDuring(0.18f), Are({1.0f}));
    EXPECT_THAT(PitchesDuring(0.18f), Are({1.4f}));

    Use<Clock>().SetTimeScale(0.000005f);
    // Frames go on for 4 s, but almost no scaled time passes, so the three ticks left have to
    // wait.
    EXPECT_THAT(PitchesDuring(4.0f), IsEmpty());
    Use<Clock>().SetTimeScale(1.0f);
    EXPECT_THAT(PitchesDuring(2.0f), Are({1.8f, 2.2f, 2.6f}));

    pay();
    // This payout comes soon enough to go on from 2.6, past the cap that holds for money taken.
    // The 3.1 s then bring the next one back to 1.
    EXPECT_THAT(PitchesDuring(3.1f), Are({3.0f}));
    pay();
    EXPECT_THAT(PitchesDuring(1.0f), Are({1.0f}));
}

TEST_F(SoundHooksTest, FootstepsVaryWithinTheirRangesAtThePlayersFoot) {
    Add("[{name: Interface, active: false, children: [{include: shop/controls}]},"
        " {name: Asleep, active: false, children: [{include: shop/player}]}]");
    // The player sleeps under an inactive parent, so it is set as the instance by hand, before
    // Begin starts the manager.
    Player::Instance = Find<Player>("/Asleep/Player");
    // Footsteps are expected in the menu too, unlike the other sounds of the game.
    Begin("_isInMenu: true");
    PlayerMovement& movement = *Player::Instance->GetPlayerMovement();
    // No frame passes between the raises, so all 100 sounds are in use together.
    for (int step = 0; step < 100; ++step) movement.OnStepCycleEnded.Raise(movement);

    std::vector<float> levels;
    std::vector<float> pitches;
    for (const Ref<AudioSource>& sound : NewSounds()) {
        ASSERT_THAT(sound->clip->Name(), testing::HasSubstr("footstep_"));
        ASSERT_TRUE(sound->isSpatial);
        ASSERT_EQ(sound->Position(), Player::Instance->GetPlayerFoot()->Position());
        levels.push_back(sound->Volume());
        pitches.push_back(sound->pitch);
    }
    ASSERT_EQ(levels.size(), 100U);
    // Checks that the range is filled, not just kept to. If levels are spread evenly from 0.4 to
    // 0.5, the chance that 100 of them all miss the lowest tenth is 0.9 to the power of 100, about
    // 0.00003.
    EXPECT_NEAR(std::ranges::min(levels), 0.4f, 0.01f);
    EXPECT_NEAR(std::ranges::max(levels), 0.5f, 0.01f);
    EXPECT_NEAR(std::ranges::min(pitches), 0.8f, 0.03f);
    EXPECT_NEAR(std::ranges::max(pitches), 1.2f, 0.03f);
}

}  // namespace
}  // namespace quendrel
