#pragma once

#include "engine/core/Event.h"

namespace quendrel {

/// A screen that another can hand the display over to.
class IImmersiveUI {
public:
    virtual ~IImmersiveUI() = default;

    /// `onBack` is called once this screen has closed.
    virtual void TransitionUIInWithBackAction(Action onBack) = 0;

    /// Shows this screen again: what it passes as the way back when it hands over.
    virtual void TransitionUIIn() = 0;
};

}  // namespace quendrel
