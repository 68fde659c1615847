/*
 * Turns bindings into reader functions ahead of time, so that an evaluation only has to call them.
 * `Resolve` replaces the sources of all actions, each a reader combined with its scale, and
 * `Evaluate` runs the actions on them while the map is enabled. A change to a binding therefore
 * has no effect until the next `Resolve`.
 */
#include "engine/input/InputActionMap.h"

#include <algorithm>
#include <span>
#include <sstream>

namespace quendrel {
namespace {

/// A stored override may ask for anything, and an action's value must stay finite.
constexpr float kLargestScale = 1000.0f;

/// Reads "ScaleVector2(x=3,y=3)", the one processor there is.
Vec2 ScaleOf(const std::string& processors) {
    if (processors.empty()) return Vec2(1.0f);
    std::istringstream text(processors);
    const auto skips = [&text](std::string_view expected) {
        // Skipping white space before each letter admits "ScaleVector2(x=3, y=3)" as well.
        return std::ranges::all_of(expected, [&text](char letter) { return (text >> std::ws).get() == letter; });
    };
    Vec2 scale(1.0f);
    const bool isRead = skips("ScaleVector2(x=") && text >> scale.x && skips(",y=") && text >> scale.y && skips(")");
    // The limit is on the length of both factors together: (3, 3) has about 4.24 and passes,
    // (1000, 1000) about 1414 and does not.
    if (isRead && glm::length(scale) <= kLargestScale) return scale;
    throw std::invalid_argument("Unknown processor " + processors);
}

/// Of the parts at the front of `following`. Two parts for one direction are no stronger than one.
ControlReader CompositeOf(std::span<const InputBinding> following, const BindingFilter& filter) {
    std::vector<std::pair<Vec2, ControlReader>> parts;
    for (const InputBinding& part : following) {
        if (!part.isPartOfComposite) break;
        ControlReader read = ReaderOf(part.PathInForce());
        if (read && filter.Admits(part)) parts.emplace_back(DirectionNamed(part.name), std::move(read));
    }
    // The function owns its readers and directions, so it does not look at the bindings again.
    return [parts = std::move(parts)](const Controls& controls) {
        Vec2 most(0.0f);
        Vec2 least(0.0f);
        for (const auto& [direction, read] : parts) {
            // Two keys for up give a `most` of (0, 1), not (0, 2). Up with down gives (0, 1) and
            // (0, -1), which cancel out. Up with right gives (1, 1), which is then clamped.
            const Vec2 push = direction * read(controls).x;
            most = glm::max(most, push);
            least = glm::min(least, push);
        }
        return ClampedToUnit(most + least);
    };
}

}  // namespace

InputAction* InputActionMap::FindAction(std::string_view nameOrId) {
    for (InputAction& action : _actions) {
        if (action.Name() == nameOrId || action.Id() == nameOrId) return &action;
    }
    return nullptr;
}

// The flag falls first, so a handler of the cancel events that `Reset` raises already finds the
// map disabled.
void InputActionMap::Disable() {
    _isEnabled = false;
    for (InputAction& action : _actions) action.Reset();
}

void InputActionMap::Resolve(const BindingFilter& filter) {
    for (InputAction& action : _actions) action._sources.clear();
    // Walks by shrinking the span, so that a composite can be given the bindings that follow it.
    for (std::span<const InputBinding> rest = _bindings; !rest.empty(); rest = rest.subspan(1)) {
        const InputBinding& binding = rest.front();
        // Parts are read through their composite. The composite skips the filter because each part
        // is tested by itself; if none passes, it reads as zero.
        if (binding.isPartOfComposite || !(binding.isComposite || filter.Admits(binding))) continue;
        InputAction* action = FindAction(binding.action);
        if (!action) throw std::invalid_argument("No action " + binding.action + " in " + _name);

        const Vec2 scale = ScaleOf(binding.overrideProcessors.value_or(binding.processors));
        ControlReader read =
            binding.isComposite ? CompositeOf(rest.subspan(1), filter) : ReaderOf(binding.PathInForce());
        // A path that no device has leaves the action without this source and is no error. Its
        // processor has been checked by then all the same.
        if (!read) continue;
        action->_sources.push_back({
            [read = std::move(read), scale](const Controls& controls) { return read(controls) * scale; },
            binding.PathInForce() == kLeftButtonPath,
        });
    }
    // A disabled map needs no mark, since `Enable` sets it.
    _needsEvaluation = _isEnabled;
}

void InputActionMap::BeginFrame() {
    for (InputAction& action : _actions) action.BeginFrame();
}

void InputActionMap::Evaluate(const Controls& controls) {
    // Cleared before the actions run, so a handler that resolves or enables the map again leaves
    // it marked for the next frame.
    _needsEvaluation = false;
    if (!_isEnabled) return;
    for (InputAction& action : _actions) action.Evaluate(controls);
}

}  // namespace quendrel
