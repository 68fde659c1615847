#pragma once

#include "engine/core/Event.h"

namespace quendrel {

/// A tool in the hand, which is used on whatever the player has selected.
class IInteractFireable {
public:
    virtual void InteractFire() = 0;

    /// For a use that takes time: the tool calls back when it has finished.
    virtual void InteractFire(Action onDoneInteract) = 0;

protected:
    ~IInteractFireable() = default;
};

}  // namespace quendrel
