#pragma once

#include "engine/scene/Component.h"

namespace quendrel {

/// The on-screen pause button: its object is active only while a press would open the pause menu, so that a tap
/// there in a conversation or a take-over does not look like a refusal.
class PauseButton final : public Component {
private:
    void OnStart() override;

    /// A take-over ends just after its exit event, so the state is read once the frame has moved on.
    void PlayerMovement_OnStateChanged();

    void ShowIfPausable();
};

}  // namespace quendrel
