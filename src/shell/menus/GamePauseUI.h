/*
 * Opens on the pause event rather than from another screen, so it keeps no back action of its own.
 */
#pragma once

#include "shell/menus/OptionsUI.h"
#include "shell/menus/QuitConfirmationUI.h"

namespace quendrel {

/// The pause screen. The game stays paused until it has faded out again.
class GamePauseUI final : public MenuScreen {
public:
    GamePauseUI() : MenuScreen(TimeBase::Unscaled) {}

    static void Describe(Schema<GamePauseUI>& schema);

    void ShowUI() { FadeIn(TimeBase::Unscaled); }
    // Options and the quit question call this through WayBack when they close.
    void TransitionUIIn() override { ShowUI(); }
    void TransitionOutToGame();

    EventList OnWishlistButtonPressed;

private:
    void OnCreate() override;
    void OnStart() override;

    void PauseManager_OnGamePaused() { ShowUI(); }
    // Subscribed from the end of a fade-in to the start of the next fade-out.
    void PauseManager_OnTryUnpause() override;

    Ref<UiButton> _resumeButton;
    Ref<UiButton> _optionsButton;
    Ref<UiButton> _quitButton;
    Ref<UiButton> _wishlistButton;
    Ref<OptionsUI> _optionsUI;
    Ref<QuitConfirmationUI> _quitConfirmationUI;
};

}  // namespace quendrel
