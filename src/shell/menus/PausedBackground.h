#pragma once

#include "engine/scene/Component.h"

namespace quendrel {

/// Keeps its object active exactly while the game is paused.
class PausedBackground final : public Component {
private:
    void OnStart() override;

    void PauseManager_OnGamePaused() { Object().SetActive(true); }
    void PauseManager_OnGameUnpaused() { Object().SetActive(false); }
};

}  // namespace quendrel
