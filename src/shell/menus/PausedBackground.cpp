/*
 * Switches its object on and the listed ones off at a pause, and reverses both when the pause
 * ends.
 */
#include "shell/menus/PausedBackground.h"

#include "engine/data/Schema.h"
#include "player/state/PauseManager.h"

namespace quendrel {

void PausedBackground::Describe(Schema<PausedBackground>& schema) {
    schema.Field("_hiddenWhilePaused", &PausedBackground::_hiddenWhilePaused);
}

void PausedBackground::OnStart() {
    PauseManager::Instance->OnGamePaused.Subscribe(this, &PausedBackground::PauseManager_OnGamePaused);
    PauseManager::Instance->OnGameUnpaused.Subscribe(this, &PausedBackground::PauseManager_OnGameUnpaused);
    Object().SetActive(false);
}

void PausedBackground::PauseManager_OnGamePaused() {
    Object().SetActive(true);
    for (const Ref<SceneObject>& object : _hiddenWhilePaused) {
        // One that is already off is not remembered, so with A on and B off, only A is switched on
        // again.
        if (!object->IsActiveSelf()) continue;
        object->SetActive(false);
        _hidden.push_back(object);
    }
}

void PausedBackground::PauseManager_OnGameUnpaused() {
    Object().SetActive(false);
    for (const Ref<SceneObject>& object : _hidden) object->SetActive(true);
    // Otherwise the next unpause would also switch on objects hidden in an earlier pause.
    _hidden.clear();
}

}  // namespace quendrel
