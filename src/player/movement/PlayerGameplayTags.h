#pragma once

#include <algorithm>

#include "engine/scene/Component.h"

namespace quendrel {

/// Counts who forbids the player to jump, to sprint and to interact. No count goes below 0.
class PlayerGameplayTags final : public Component {
public:
    int GetTagJumpingBlocker() const { return _jumpBlocker; }
    int GetTagSprintingBlocker() const { return _sprintBlocker; }
    int GetTagInteractionBlocker() const { return _interactionBlocker; }

    void AddTagJumpingBlocker(int value) { _jumpBlocker = std::max(0, _jumpBlocker + value); }
    void AddTagSprintingBlocker(int value) { _sprintBlocker = std::max(0, _sprintBlocker + value); }
    void AddTagInteractionBlocker(int value) {
        _interactionBlocker = std::max(0, _interactionBlocker + value);
        OnAddInteractionBlocker.Raise(*this, _interactionBlocker);
    }

    /// With the new count.
    Event<PlayerGameplayTags&, int> OnAddInteractionBlocker;

private:
    int _jumpBlocker = 0;
    int _sprintBlocker = 0;
    int _interactionBlocker = 0;
};

}  // namespace quendrel
