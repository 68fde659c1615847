#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationRig.h"
#include "engine/scene/Component.h"

namespace quendrel {

/// Plays the states of an `AnimationGraph` on the objects below it, in scaled time.
/// A parameter that no state names is warned about and ignored.
class Animator final : public Component {
public:
    static void Describe(Schema<Animator>& schema);

    void SetBool(const std::string& name, bool value);
    void SetTrigger(const std::string& name);

    /// Of the present state. The time counts lengths of it, and grows past 1.
    const std::string& StateName() const { return State().name; }
    float NormalizedTime() const { return _time / State().length; }

    float speed = 1.0f;

private:
    void OnCreate() override;
    void OnAnimate() override;

    const AnimationState& State() const { return _graph->states[_state]; }
    std::optional<std::size_t> FindParameter(std::string AnimationState::*kind, const std::string& name) const;
    std::size_t StateForBools() const;
    void Enter(std::size_t state);

    Asset<AnimationGraph> _graph;

    std::optional<AnimationRig> _rig;
    std::vector<bool> _isBoolSet;  ///< For each state, whether its `while` holds.
    std::optional<std::size_t> _triggered;
    std::size_t _state = 0;
    float _time = 0.0f;
    float _fadeLeft = 0.0f;
    bool _isSettled = false;
};

}  // namespace quendrel
