/*
 * Keeps one shared instance and ties it to the pause manager's events, whose handlers do nothing.
 */
#include "player/state/CursorManager.h"

#include "engine/data/Schema.h"
#include "player/state/PauseManager.h"

namespace quendrel {

void CursorManager::Describe(Schema<CursorManager>& schema) {
    schema.Field("_shouldStartLocked", &CursorManager::_shouldStartLocked);
}

void CursorManager::OnCreate() {
    // A second instance destroys its own object and leaves the first in place.
    if (Instance) return Object().Destroy();
    Instance = this;
}

void CursorManager::OnStart() {
    // Without a pause manager, nothing is subscribed.
    if (!PauseManager::Instance) return;
    PauseManager::Instance->OnGamePaused.Subscribe(this, &CursorManager::PauseManager_OnGamePaused);
    PauseManager::Instance->OnGameUnpaused.Subscribe(this, &CursorManager::PauseManager_OnGameUnpaused);
}

}  // namespace quendrel
