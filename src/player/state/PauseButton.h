#pragma once

#include "engine/scene/Component.h"

namespace quendrel {

/// Shows the on-screen pause button only while a press would open the pause menu: in a conversation or a take-over
/// the pause is refused, and a tap there would only move the conversation on.
class PauseButton final : public Component {
private:
    void OnStart() override;

    /// A take-over ends just after its exit event, so the state is read once the frame has moved on.
    void PlayerMovement_OnStateChanged();

    void ShowIfPausable();
};

}  // namespace quendrel
