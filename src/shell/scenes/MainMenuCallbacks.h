#pragma once

#include "engine/scene/Component.h"
#include "shell/scenes/Loader.h"

namespace quendrel {

/// Clears the thank-you flag once the main menu's screens have read it, so that the note shows once a shift.
class MainMenuCallbacks final : public Component {
private:
    void OnFrame() override {
        if (std::exchange(isFirstUpdate, false)) Loader::shouldShowThankYouNote = false;
    }

    bool isFirstUpdate = true;
};

}  // namespace quendrel
