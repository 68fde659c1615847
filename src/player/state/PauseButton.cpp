/*
 * Copies the pause manager's answer to the button in each late frame, so `PauseManager::Instance`
 * must exist by then.
 */
#include "player/state/PauseButton.h"

#include "engine/data/Schema.h"
#include "player/state/PauseManager.h"

namespace quendrel {

void PauseButton::Describe(Schema<PauseButton>& schema) { schema.Field("_button", &PauseButton::_button).Required(); }

void PauseButton::OnLateFrame() { _button->SetActive(PauseManager::Instance->GetWouldPause()); }

}  // namespace quendrel
