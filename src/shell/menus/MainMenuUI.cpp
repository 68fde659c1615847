/*
 * Shows the title screen at once on creation and, when Loader's flag is set, hands over to the
 * thank-you note on start. The note gets the way back to this menu, as options and the quit
 * question do. Starting the game fades to black first and loads the scene after that.
 */
#include "shell/menus/MainMenuUI.h"

#include "engine/core/Clock.h"
#include "engine/data/Schema.h"
#include "player/state/CursorManager.h"
#include "shell/scenes/Loader.h"

namespace quendrel {

void MainMenuUI::Describe(Schema<MainMenuUI>& schema) {
    using Self = MainMenuUI;
    schema.Inherit<MenuScreen>();
    MustHaveVisual(schema.Field("_startGameButton", &Self::_startGameButton).Required());
    MustHaveVisual(schema.Field("_optionsButton", &Self::_optionsButton).Required());
    MustHaveVisual(schema.Field("_quitButton", &Self::_quitButton).Required());
    MustHaveVisual(schema.Field("_wishlistButton", &Self::_wishlistButton).Required());
    schema.Field("_quitConfirmationUI", &Self::_quitConfirmationUI).Required();
    schema.Field("_optionsUI", &Self::_optionsUI).Required();
    schema.Field("_thankYouNoteUI", &Self::_thankYouNoteUI).Required();
    schema.Field("OnWishlistButtonPressed", &Self::OnWishlistButtonPressed);
}

void MainMenuUI::ShowUI() {
    Object().SetActive(true);
    EnableAllButtons();
}

void MainMenuUI::OnCreate() {
    BindLeave(_startGameButton, [&services = GetServices()] { Loader::Load(services, Loader::Scenes::Quendrel); });
    BindHandOver(_optionsButton, _optionsUI);
    BindHandOver(_quitButton, _quitConfirmationUI);
    Bind(_wishlistButton, [this] { OnWishlistButtonPressed.Invoke(); });
    // After the binding, since it enables the controls bound so far.
    ShowUI();
    // The hand-over fades here run in scaled time and would stand still at a time scale of 0.
    Use<Clock>().SetTimeScale(1.0f);
}

void MainMenuUI::OnStart() {
    if (!Loader::shouldShowThankYouNote) return;
    TransitionUIOut(_thankYouNoteUI, WayBack());
    CursorManager::Instance->ShowCursor();
}

}  // namespace quendrel
