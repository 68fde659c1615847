/*
 * Decides which bindings a filter lets through, and turns the controls of an action into a value,
 * phase events and per-frame flags. `Evaluate` picks the strongest source and hands it to
 * `SetValue`, which acts only on a change. `Reset` takes the same way with zero, so switching off
 * an action in use cancels it just as letting go would.
 */
#include "engine/input/InputAction.h"

#include <algorithm>
#include <sstream>

namespace quendrel {
namespace {

/// How far a trigger or a stick must go to count as pressed.
constexpr float kPressPoint = 0.5f;

bool SharesGroup(const std::string& groups, const std::string& others) {
    // The added separators make only whole names match: "Pad" is not found in ";Gamepad;Touch;".
    const std::string padded = ';' + groups + ';';
    std::istringstream list(others);
    for (std::string group; std::getline(list, group, ';');) {
        if (!group.empty() && padded.find(';' + group + ';') != std::string::npos) return true;
    }
    return false;
}

}  // namespace

bool InputBinding::Matches(const InputBinding& mask) const {
    const auto agrees = [](const std::string& wanted, const std::string& own) {
        return wanted.empty() || wanted == own;
    };
    return agrees(mask.id, id) && agrees(mask.action, action) && agrees(mask.path, path) &&
           (mask.groups.empty() || SharesGroup(groups, mask.groups));
}

bool BindingFilter::Admits(const InputBinding& binding) const {
    const std::string& path = binding.PathInForce();
    const auto isOnDevice = [&path](const std::string& device) { return path.starts_with(device); };
    // Without a device list every path passes; with an empty one none does.
    return (!mask || binding.Matches(*mask)) && (!devices || std::ranges::any_of(*devices, isOnDevice));
}

InputAction::InputAction(std::string name, std::string id, Type type, bool checksInitialState)
    : _name(std::move(name)), _id(std::move(id)), _type(type), _checksInitialState(checksInitialState) {}

void InputAction::Evaluate(const Controls& controls) {
    Vec2 strongest(0.0f);
    for (const Source& source : _sources) {
        const bool isClickOnly = source.isLeftButton && _takesPlainClicksOnly;
        const Vec2 value = isClickOnly ? Vec2(controls.isPlainClick, 0.0f) : source.read(controls);
        if (SquaredLength(value) > SquaredLength(strongest)) strongest = value;
    }
    // After a reset, a control that is still held is ignored until all sources read zero, unless
    // the action checks its initial state.
    if (_checksInitialState || strongest == Vec2(0.0f)) _awaitsRest = false;
    if (!_awaitsRest) SetValue(strongest);
}

void InputAction::Reset() {
    SetValue(Vec2(0.0f));
    _awaitsRest = true;
}

void InputAction::SetValue(Vec2 value) {
    if (value == _value) return;
    const bool wasAtRest = std::exchange(_value, value) == Vec2(0.0f);
    const bool isAtRest = value == Vec2(0.0f);
    const bool wasPressed = std::exchange(_isPressed, glm::length(value) >= kPressPoint);
    if (wasPressed && !_isPressed) _wasReleased = true;

    const bool hasPhases = _type != Type::PassThrough;
    if (hasPhases && wasAtRest) OnStarted.Raise(*this);
    if (hasPhases && isAtRest) {
        OnCanceled.Raise(*this);
    } else if (_type != Type::Button || (_isPressed && !wasPressed)) {
        _wasPerformed = true;
        OnPerformed.Raise(*this);
    }
}

}  // namespace quendrel
