#include "shell/menus/PausedBackground.h"

#include "player/state/PauseManager.h"

namespace quendrel {

void PausedBackground::OnStart() {
    PauseManager::Instance->OnGamePaused.Subscribe(this, &PausedBackground::PauseManager_OnGamePaused);
    PauseManager::Instance->OnGameUnpaused.Subscribe(this, &PausedBackground::PauseManager_OnGameUnpaused);
    Object().SetActive(false);
}

}  // namespace quendrel
