#include "player/state/PauseButton.h"

#include "player/movement/Player.h"
#include "player/movement/PlayerMovement.h"
#include "player/state/PauseManager.h"

namespace quendrel {

void PauseButton::OnStart() {
    PlayerMovement& movement = *Player::Instance->GetPlayerMovement();
    for (Event<PlayerMovement&>* change : {&movement.OnEnterConversationState, &movement.OnExitConversingState,
                                           &movement.OnEnterBusyState, &movement.OnExitBusyState}) {
        change->Subscribe(this, &PauseButton::PlayerMovement_OnStateChanged);
    }
    ShowIfPausable();
}

void PauseButton::PlayerMovement_OnStateChanged() {
    AfterUnscaled(0.0f, [this] { ShowIfPausable(); });
}

void PauseButton::ShowIfPausable() {
    const bool isTakenOver = Player::Instance->GetPlayerMovement()->IsTakenOver();
    Object().SetActive(PauseManager::Instance->GetCanEnterPause() && !isTakenOver);
}

}  // namespace quendrel
