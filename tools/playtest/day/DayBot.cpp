/*
 * Plays through the menus and the night in a loop of short acts, each chosen by the situation:
 * menu, conversation, held or free. Acts make frames pass through the driver, and after a frame
 * the driver calls back into the bot, which throws ChangeOfPlan if the situation is no longer the
 * one the act began in. That unwinds the act to the loop, which assesses anew, so the acts need no
 * checks for interruption. Being stuck is caught there too, noted, and answered with a step in a
 * random direction.
 */
#include "playtest/day/DayBot.h"

#include <glm/gtc/constants.hpp>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/dialogue/Dialogue.h"
#include "engine/dialogue/SubtitlePanel.h"
#include "engine/dialogue/Typewriter.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiDropdown.h"
#include "player/movement/Player.h"
#include "player/movement/PlayerMovement.h"
#include "playtest/FreeShop.h"

namespace quendrel {
namespace {

constexpr double kLongestStageSeconds = 300.0;
constexpr double kTaskReadingSeconds = 1.5;
constexpr float kReadingSeconds = 0.4f;
constexpr float kGlanceSeconds = 0.1f;
constexpr float kSideStepSeconds = 0.4f;

constexpr const char* kNoteButton = "/Menus/Note/Dialog/Buttons/Menu";

/// Whichever of these can be pressed leads towards the game.
constexpr std::array kWaysOn{
    "/Menus/Main/Entries/Play",
    "/Menus/Pause/Entries/Play",
    "/Menus/Options/Dialog/Buttons/Back",
    "/Menus/Quit/Dialog/Buttons/No",
    "/Menus/Privacy/Dialog/Buttons/Close",
    "/Menus/Support/Dialog/Buttons/Close",
    kNoteButton,
};

}  // namespace

DayBot::DayBot(Engine& engine, PlayStyle style, float frameSeconds, LadyAnswer answer)
    : _engine(engine), _driver(engine, style, frameSeconds), _answer(answer) {
    // Looks the callback up in every frame, so it may be set or replaced after construction.
    _driver.beforeFrame = [this] {
        if (beforeFrame) beforeFrame();
    };
    _driver.afterFrame = [this] { Driver_OnFrame(); };
}

void DayBot::Play() {
    PlayUntil([] { return false; });
}

void DayBot::PlayUntil(const std::function<bool()>& isDone) {
    _isDone = [&] { return _hasArrived || _engine.Use<Application>().IsQuitting() || isDone(); };
    while (!_isDone()) {
        if (_interlude) {
            // Cleared before it runs, so it runs once and may itself set the next one.
            std::exchange(_interlude, nullptr)(_driver);
            continue;
        }
        try {
            Act();
        } catch (const ChangeOfPlan&) {
        } catch (const Stuck& stuck) {
            // Kept for the message if the stage runs out of time. A stumble alone does not end the
            // play.
            _stumbles.emplace_back(stuck.what());
            _hasStumbled = true;
        }
        // From here until the next act, frames neither count towards the stage nor throw. An
        // interlude relies on this, as it runs outside the try block.
        _actingOn.reset();
        // An act may have been cut off in mid-walk, with the movement still held.
        _driver.gestures.Drive(Vec2(0.0f));
        if (_secondsInStage > kLongestStageSeconds) {
            _driver.GiveUp(fmt::format("playing {} (last trouble: {})", _day ? EnumName(_day->GetStage()) : "the menu",
                                       _stumbles.empty() ? "none" : _stumbles.back()));
        }
    }
}

void DayBot::Driver_OnFrame() {
    if (afterFrame) afterFrame();

    const Scene& scene = _engine.Use<Scene>();
    if (scene.Name() == kShopScene) {
        if (!_day) _day = scene.Root().GetInChildren<LevelScene_Day1>();
        // The note counts as the end only after the shop has been seen; before that, its button is
        // just one more way on.
        _hasWorked = true;
    } else if (const auto note = scene.Root().Find(kNoteButton); note && _hasWorked && TakesPresses(*note)) {
        _hasArrived = true;
    }
    // Any change restarts the time allowed, including the one from no stage to the first.
    if (std::exchange(_lastStage, CurrentStage()) != CurrentStage()) _secondsInStage = 0.0;

    if (!_actingOn) return;
    _secondsInStage += _engine.Use<Clock>().UnscaledDelta();
    // Thrown from inside the driver's frame, so even a long walk or wait ends within a frame of
    // the change.
    if (_interlude || _isDone() || Assess() != _actingOn) throw ChangeOfPlan();
}

DayBot::Situation DayBot::Assess() const {
    // Must come first: slowed or stopped time counts as a menu even in mid-conversation, and
    // without a day the tests below, which need the player, are not reached.
    if (!_day || _engine.Use<Clock>().TimeScale() < 1.0f) return Situation::Menu;
    if (_engine.Use<Dialogue>().IsConversationActive()) return Situation::Conversation;
    return Player::Instance->GetPlayerMovement()->IsTakenOver() ? Situation::Held : Situation::Free;
}

void DayBot::Act() {
    // Set before the step, so a change during that very frame already calls off the act.
    _actingOn = Assess();
    _driver.Step();  // So that time passes, even when there is nothing to do.
    switch (*_actingOn) {
        case Situation::Menu: return PressOn();
        case Situation::Conversation: return Converse();
        case Situation::Held: return WaitToBeLetGo();
        case Situation::Free: return Work();
    }
}

void DayBot::Work() {
    // Gives the stage its first 1.5 s without work. Act's own step lets the time pass until then.
    if (_secondsInStage < kTaskReadingSeconds) return;
    // Steps aside once per stumble, then tries the chore again from the new place.
    if (std::exchange(_hasStumbled, false)) return StepAside();
    const Player& player = *Player::Instance;
    if (player.Get<CapsuleCollider>()->Height() < player.GetPlayerMovement()->GetStandingCapsuleHeight()) {
        _driver.gestures.Tap(Key::LeftCtrl);  // Only that key can have made it crouch.
        _driver.Wait(kSideStepSeconds);
    }
    _chores.DoNext(_day->GetStage());
}

void DayBot::PressOn() {
    _driver.Wait(kReadingSeconds);
    SceneObject& root = _engine.Use<Scene>().Root();
    if (std::ranges::any_of(root.GetAllInChildren<UiDropdown>(), &UiDropdown::IsExpanded)) {
        return _driver.gestures.Tap(Vec2(1.0f));  // Beside the list.
    }
    // Takes the first that can be pressed. If none can, it returns, and the next act looks again.
    for (const char* path : kWaysOn) {
        if (const auto button = root.Find(path); button && TakesPresses(*button)) return _driver.Press(button);
    }
}

void DayBot::Converse() {
    const Driver::Thing subtitles = _driver.Find("/Subtitles");
    if (subtitles->GetInChildren<Typewriter>()->IsTyping()) return;

    const Dialogue& dialogue = _engine.Use<Dialogue>();
    const auto choices = subtitles->Get<SubtitlePanel>()->OpenChoices();
    // Waits until all the choices are on screen: with two to come and one open, pressing now could
    // miss the one that is wanted. Without choices, 0 is not less than 0, and it goes on to the
    // continue button.
    if (choices.size() < dialogue.CurrentChoices().size()) return;

    _driver.Wait(kReadingSeconds);
    // The answer given at construction serves as an index in this one conversation; others get the
    // first choice.
    const auto choice = dialogue.CurrentTitle() == "Lady" ? static_cast<std::size_t>(_answer) : 0;
    _driver.Press(choices.empty() ? subtitles->Find("View/Continue") : choices.at(choice)->Object());
}

void DayBot::WaitToBeLetGo() {
    if (!IsUsable(*_driver.Find("/RecipeScreen"))) _driver.gestures.Drop();  // Steps back from it.
    _driver.Wait(kGlanceSeconds);
}

void DayBot::StepAside() {
    const float angle = _whim.Range(0.0f, glm::two_pi<float>());
    // A point on the unit circle, so the push is equally strong in any direction. It stays held
    // during the wait, and the loop in PlayUntil lets go of it.
    _driver.gestures.Drive({std::cos(angle), std::sin(angle)});
    _driver.Wait(kSideStepSeconds);
}

}  // namespace quendrel
