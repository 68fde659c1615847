/*
 * Fades the pause menu in on the manager's pause event and closes the pause once it has faded out.
 * Resume and the unpause request share one way out, while options and quit hand the display over
 * and come back through TransitionUIIn. The fades run in unscaled time, so the game's time scale
 * does not hold them up.
 */
#include "shell/menus/GamePauseUI.h"

#include "engine/data/Schema.h"
#include "player/state/PauseManager.h"

namespace quendrel {

void GamePauseUI::Describe(Schema<GamePauseUI>& schema) {
    using Self = GamePauseUI;
    schema.Inherit<MenuScreen>();
    MustHaveVisual(schema.Field("_resumeButton", &Self::_resumeButton).Required());
    MustHaveVisual(schema.Field("_optionsButton", &Self::_optionsButton).Required());
    MustHaveVisual(schema.Field("_quitButton", &Self::_quitButton).Required());
    MustHaveVisual(schema.Field("_wishlistButton", &Self::_wishlistButton).Required());
    schema.Field("_optionsUI", &Self::_optionsUI).Required();
    schema.Field("_quitConfirmationUI", &Self::_quitConfirmationUI).Required();
    schema.Field("OnWishlistButtonPressed", &Self::OnWishlistButtonPressed);
}

void GamePauseUI::TransitionOutToGame() {
    // Stops a second click during the fade.
    DisableAllButtons();
    FadeOut(TimeBase::Unscaled, [] { PauseManager::Instance->CloseMenu(); });
}

void GamePauseUI::OnCreate() {
    Bind(_resumeButton, [this] {
        RevertVisualsExcept(_resumeButton);
        TransitionOutToGame();
    });
    BindHandOver(_optionsButton, _optionsUI);
    BindHandOver(_quitButton, _quitConfirmationUI);
    Bind(_wishlistButton, [this] { OnWishlistButtonPressed.Invoke(); });
}

void GamePauseUI::OnStart() {
    PauseManager::Instance->OnGamePaused.Subscribe(this, &GamePauseUI::PauseManager_OnGamePaused);
    // The subscription outlives the hiding: the pause event has to reach an inactive object to
    // show it.
    HideUI();
}

void GamePauseUI::PauseManager_OnTryUnpause() {
    RevertButtonVisual();
    TransitionOutToGame();
}

}  // namespace quendrel
