/*
 * Chooses a graph's state each frame and has the rig pose the objects for it. The setters only
 * note what is wanted; `OnAnimate` acts on it, a trigger first, then `next` at the end of a state,
 * then the bools. `Enter` restarts the time and begins a fade from the present values.
 */
#include "engine/animation/Animator.h"

#include "engine/data/Schema.h"

namespace quendrel {

void Animator::Describe(Schema<Animator>& schema) {
    schema.Field("graph", &Animator::_graph).Required();
    schema.Field("speed", &Animator::speed).Within(0.0f, 100.0f);
    schema.Operation("SetTrigger", &Animator::SetTrigger);
    schema.Check("graph", "tracks whose targets and vector fields exist below this object",
                 [](const Animator& animator) { return AnimationRig::Bind(*animator._graph, animator.Object()); });
}

void Animator::SetBool(const std::string& name, bool value) {
    // Lets a bool be set before `OnCreate` has run; new entries are false and those already set
    // are kept.
    _isBoolSet.resize(_graph->states.size());
    if (const auto state = FindParameter(&AnimationState::whileBool, name)) _isBoolSet[*state] = value;
}

void Animator::SetTrigger(const std::string& name) {
    if (const auto state = FindParameter(&AnimationState::trigger, name)) _triggered = state;
}

void Animator::OnCreate() {
    _rig = AnimationRig::Bind(*_graph, Object());
    _isBoolSet.resize(_graph->states.size());
}

void Animator::OnAnimate() {
    _time += DeltaTime() * speed;
    // Not scaled by `speed`, so a fade takes equally long at a slow or fast playback.
    _fadeLeft -= DeltaTime();

    if (_triggered) {
        Enter(*std::exchange(_triggered, std::nullopt));
    } else if (!State().next.empty() && _time >= State().length) {
        Enter(*_graph->Find(&AnimationState::name, State().next));
    } else if (const std::size_t wanted = StateForBools(); wanted != _state) {
        Enter(wanted);
    }
    if (_isSettled || !_rig) return;

    const AnimationState& state = State();
    // With a fade of 0.2 seconds and 0.05 left, progress is 0.75.
    const float fadeProgress = _fadeLeft > 0.0f ? 1.0f - _fadeLeft / state.fade : 1.0f;
    _rig->Apply(_state, state.loop ? std::fmod(_time, state.length) : _time, fadeProgress);
    // Once settled, the pose stays as it is until `Enter`, so the rig is left alone. A loop with
    // tracks never settles.
    _isSettled = _fadeLeft <= 0.0f && (state.tracks.empty() || (!state.loop && _time >= state.length));
}

std::optional<std::size_t> Animator::FindParameter(std::string AnimationState::*kind, const std::string& name) const {
    const auto state = _graph->Find(kind, name);
    if (!state) Log::Warning(*this, "No animation answers to '{}'", name);
    return state;
}

// A triggered state plays out undisturbed by the first state's own bool, which is the one for standing about.
std::size_t Animator::StateForBools() const {
    // The lowest set index wins; the first state is skipped because it is the fallback below.
    for (std::size_t state = 1; state < _isBoolSet.size(); ++state) {
        if (_isBoolSet[state]) return state;
    }
    // With no bool set, a state that has a `while` gives way to the first, and one without stays.
    return State().whileBool.empty() ? _state : 0;
}

void Animator::Enter(std::size_t state) {
    _state = state;
    _time = 0.0f;
    _fadeLeft = State().fade;
    _isSettled = false;
    if (_rig) _rig->BeginFade();
}

}  // namespace quendrel
