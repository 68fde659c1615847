#pragma once

#include "engine/input/InputActionMap.h"

namespace quendrel {

struct ControlScheme {
    std::string name;
    std::string bindingGroup;
    std::vector<std::string> devices;
};

/// Action maps and control schemes, built from a JSON description. What a lookup must find and does not is
/// reported as `std::invalid_argument`.
class InputActionAsset final : public Trackable {
public:
    explicit InputActionAsset(std::string_view description);

    InputActionMap& FindMap(std::string_view name);

    /// By "Map/Action", by its name alone or by its id.
    InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false);
    std::vector<InputAction*> Actions();
    bool Contains(const InputAction& action) { return FindAction(action.Id()) == &action; }

    std::vector<InputBinding> Bindings() const;

    /// The first match's place among its action's bindings; -1 and null when nothing matches.
    int FindBinding(const InputBinding& mask, InputAction*& action);

    const std::vector<ControlScheme>& ControlSchemes() const { return _schemes; }
    int FindControlSchemeIndex(std::string_view name) const;

    const BindingFilter& Filter() const { return _filter; }
    void SetFilter(BindingFilter filter);

    /// Replaces all overrides by `{"bindings": [{"id": ..., "path": ..., "processors": ...}]}`. Answers false,
    /// with no override left, when the text is malformed.
    bool LoadBindingOverrides(const std::string& json);

    void Enable();
    void Disable();

private:
    friend class Input;

    void ReadOverrides(const std::string& json);
    void RemoveOverrides();
    void Resolve();
    void BeginFrame();
    bool NeedsEvaluation() const;
    void Evaluate(const Controls& controls);

    std::deque<InputActionMap> _maps;
    std::vector<ControlScheme> _schemes;
    BindingFilter _filter;
};

}  // namespace quendrel
