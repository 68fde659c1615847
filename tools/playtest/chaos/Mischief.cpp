/*
 * Counts down after each frame of the bot's play and then interrupts the bot with a rampage of
 * random length. While one is under way, frames go to the vandal instead and the countdown stands
 * still.
 */
#include "playtest/chaos/Mischief.h"

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "player/movement/Player.h"
#include "player/movement/PlayerMovement.h"

namespace quendrel {
namespace {

constexpr int kMostRampagesInStage = 12;  // Then the bot is left to finish it.

// Seconds.
constexpr float kFirstWithin = 2.8f;
constexpr float kNextWithin = 10.0f;
constexpr float kPounceWithin = 0.5f;
constexpr float kLongestRampage = 8.0f;

}  // namespace

void Mischief::OnFrame() {
    const Engine& engine = _bot.GetDriver().GetEngine();
    // The stage is empty at first, so the very first frame counts as a change and draws the first
    // countdown.
    if (std::exchange(_stage, _bot.CurrentStage()) != _bot.CurrentStage()) {
        _rampagesInStage = 0;
        _secondsToNext = _random.Range(0.0f, kFirstWithin);
    }
    if (_isRampaging) {
        if (_bot.HasArrived() || engine.Use<Application>().IsQuitting()) vandal.Stop();
        return vandal.OnFrame();
    }

    const bool isTakenOver = Player::Instance && Player::Instance->GetPlayerMovement()->IsTakenOver();
    // Compares with the last frame, so both the taking over and the letting go count. The minimum
    // can only bring the next rampage forward.
    if (std::exchange(_wasTakenOver, isTakenOver) != isTakenOver && _random.Integer(0, 3) == 0) {
        _secondsToNext = std::min(_secondsToNext, _random.Range(0.0f, kPounceWithin));
    }
    _secondsToNext -= engine.Use<Clock>().UnscaledDelta();
    // Once the stage has had its 12 rampages, nothing more starts until the stage changes and
    // resets the count.
    if (_secondsToNext > 0.0f || _rampagesInStage == kMostRampagesInStage) return;

    ++_rampagesInStage;
    _secondsToNext = _random.Range(0.0f, kNextWithin);
    _isRampaging = true;
    _bot.Interrupt([this](Driver&) {
        vandal.Rampage(_random.Range(1.0f, kLongestRampage));
        _isRampaging = false;
    });
}

}  // namespace quendrel
