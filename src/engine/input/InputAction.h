#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/Controls.h"

namespace quendrel {

/// Ties a control to an action. A composite has no control of its own: the parts that follow it give its
/// four directions.
struct InputBinding {
    std::string name;
    std::string id;
    std::string path;
    std::string processors;
    std::string groups;  ///< Of control schemes, with ';' between them.
    std::string action;
    bool isComposite = false;
    bool isPartOfComposite = false;
    std::optional<std::string> overridePath{};
    std::optional<std::string> overrideProcessors{};

    const std::string& PathInForce() const { return overridePath ? *overridePath : path; }

    /// Whether it has the id, the action, the path and one of the groups of `mask`, as far as `mask` gives them.
    bool Matches(const InputBinding& mask) const;
};

/// Which bindings count: all of them, unless it says otherwise.
struct BindingFilter {
    std::optional<InputBinding> mask;
    std::optional<std::vector<std::string>> devices;  ///< As "<Keyboard>".

    bool Admits(const InputBinding& binding) const;
};

/// Something the player can do, whichever control it is done with. The strongest of its controls gives its value.
class InputAction final : public Trackable {
public:
    /// A button is performed once a press; the others whenever their value changes.
    enum class Type { Value, Button, PassThrough };

    InputAction(std::string name, std::string id, Type type, bool checksInitialState);

    const std::string& Name() const { return _name; }
    const std::string& Id() const { return _id; }
    std::string Label() const override { return _name; }

    Vec2 ReadValue() const { return _value; }
    bool WasPerformedThisFrame() const { return _wasPerformed; }
    bool WasReleasedThisFrame() const { return _wasReleased; }

    /// From now on the mouse's left button counts only as it comes up from a click that neither dragged nor
    /// landed on a control.
    void TakePlainClicksOnly() { _takesPlainClicksOnly = true; }

    Event<InputAction&> OnStarted;
    Event<InputAction&> OnPerformed;
    Event<InputAction&> OnCanceled;

private:
    friend class InputActionMap;

    struct Source {
        ControlReader read;
        bool isLeftButton = false;
    };

    void BeginFrame() { _wasPerformed = _wasReleased = false; }
    void Evaluate(const Controls& controls);
    void Reset();
    void SetValue(Vec2 value);

    std::string _name;
    std::string _id;
    Type _type;
    bool _checksInitialState;  ///< Otherwise a control that is held when the action is enabled must be let go first.
    bool _takesPlainClicksOnly = false;
    std::vector<Source> _sources;

    Vec2 _value{0.0f};
    bool _isPressed = false;
    bool _wasPerformed = false;
    bool _wasReleased = false;
    bool _awaitsRest = true;
};

}  // namespace quendrel
