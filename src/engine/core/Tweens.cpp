/*
 * Drives tweens from the clock: Start records one, Step advances those still running and then
 * erases those that are over or have lost their owner or target. A callback may start or kill
 * tweens while Step loops, because neither removes an entry.
 */
#include "engine/core/Tweens.h"

namespace quendrel {

Tween Tweens::Start(const Trackable& owner, const Trackable& target, float seconds, std::function<void(float)> apply) {
    TweenState& tween = *_tweens.emplace_back(std::make_unique<TweenState>());
    tween.owner = owner;
    tween.target = target;
    tween.apply = std::move(apply);
    // Both starts are kept, because Unscaled may be called only after this returns.
    tween.scaledStart = _clock.FrameTime();
    tween.unscaledStart = _clock.UnscaledNow();
    tween.duration = seconds;
    return Tween(tween);
}

void Tweens::Step() {
    // What a callback starts waits for the next frame, so a chain of instant tweens cannot hold this one.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t index = 0, count = _tweens.size(); index < count; ++index) {
        TweenState& tween = *_tweens[index];
        if (tween.IsRunning()) Guarded(*tween.owner, [&] { Advance(tween); });
    }
    std::erase_if(_tweens, [](const auto& tween) { return !tween->IsRunning(); });
}

void Tweens::Advance(TweenState& tween) const {
    const double elapsed =
        tween.isUnscaled ? _clock.UnscaledNow() - tween.unscaledStart : _clock.FrameTime() - tween.scaledStart;
    if (!Clock::HasReached(elapsed, tween.duration)) {
        // Half a second into a tween of two gives 0.25 before easing.
        if (tween.apply) tween.apply(Eased(tween.ease, static_cast<float>(elapsed) / tween.duration));
        return;
    }
    // Set before the callbacks, so a tween whose last callback throws still ends instead of
    // repeating.
    tween.isOver = true;
    if (tween.apply) tween.apply(1.0f);
    if (tween.complete) tween.complete();
}

}  // namespace quendrel
