#pragma once

#include <optional>

#include "engine/core/Random.h"
#include "playtest/day/Chores.h"

namespace quendrel {

/// In the order of her conversation's choices.
enum class LadyAnswer { Accept, Refuse };

/// Plays from the main menu to the thank-you note, through input events alone. It follows no script: it looks at
/// the world, does the next sensible thing, and looks again, so it can take over a game in any state.
class DayBot {
public:
    using Stage = LevelScene_Day1::Stage;

    DayBot(Engine& engine, PlayStyle style, float frameSeconds, LadyAnswer answer);
    DayBot(const DayBot&) = delete;
    DayBot& operator=(const DayBot&) = delete;

    /// These throw `Stuck` when a stage takes far longer than it should. They return early if the game quits.
    void Play();
    void PlayUntil(const std::function<bool()>& isDone);

    /// For a frame hook: the bot drops what it is doing, lets go of the controls and hands them to `interlude`.
    void Interrupt(std::function<void(Driver&)> interlude) { _interlude = std::move(interlude); }

    /// Empty outside the shop.
    std::optional<Stage> CurrentStage() const { return _day ? std::optional(_day->GetStage()) : std::nullopt; }
    bool HasArrived() const { return _hasArrived; }

    /// What did not work at the first try. An undisturbed day has none.
    const std::vector<std::string>& Stumbles() const { return _stumbles; }

    Driver& GetDriver() { return _driver; }

    /// Around every step of the engine, an interlude's too, with none of the bot's own work between them.
    std::function<void()> beforeFrame;
    std::function<void()> afterFrame;

private:
    enum class Situation { Menu, Conversation, Held, Free };

    /// Unwinds whatever the bot is in the middle of.
    struct ChangeOfPlan {};

    Situation Assess() const;
    void Driver_OnFrame();
    void Act();
    void Work();
    void PressOn();
    void Converse();
    void WaitToBeLetGo();
    void StepAside();

    Engine& _engine;
    Driver _driver;
    Chores _chores{_driver};
    LadyAnswer _answer;
    Random _whim{1};

    Ref<LevelScene_Day1> _day;
    bool _hasWorked = false;
    bool _hasArrived = false;
    std::function<bool()> _isDone;
    std::function<void(Driver&)> _interlude;
    std::optional<Situation> _actingOn;  ///< Empty between actions, and while someone else has the controls.
    double _secondsInStage = 0.0;        ///< Of the bot's own play.
    std::optional<Stage> _lastStage;
    bool _hasStumbled = false;
    std::vector<std::string> _stumbles;
};

}  // namespace quendrel
