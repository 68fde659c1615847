#pragma once

#include <deque>

#include "engine/input/InputAction.h"

namespace quendrel {

/// Actions that are switched on and off together, and their bindings.
class InputActionMap {
public:
    explicit InputActionMap(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }

    /// Null when there is none.
    InputAction* FindAction(std::string_view nameOrId);

    void Enable() { _isEnabled = _needsEvaluation = true; }
    void Disable();
    bool IsEnabled() const { return _isEnabled; }

private:
    friend class InputActionAsset;

    /// Turns the bindings into what the actions read. Throws `std::invalid_argument` for an unknown processor.
    void Resolve(const BindingFilter& filter);
    void BeginFrame();
    void Evaluate(const Controls& controls);

    std::string _name;
    std::deque<InputAction> _actions;
    std::vector<InputBinding> _bindings;
    bool _isEnabled = false;
    bool _needsEvaluation = false;  ///< Though no control has changed.
};

}  // namespace quendrel
