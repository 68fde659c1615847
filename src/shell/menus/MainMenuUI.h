#pragma once

#include "shell/menus/OptionsUI.h"
#include "shell/menus/ThankYouNoteUI.h"

namespace quendrel {

/// The title screen. After the shift it gives way at once to the thank-you note.
class MainMenuUI final : public MenuScreen, public IImmersiveUI {
public:
    MainMenuUI() : MenuScreen(TimeBase::Scaled) {}

    static void Describe(Schema<MainMenuUI>& schema);

    void TransitionUIInWithBackAction(Action /*onBack*/) override {}
    void TransitionUIIn() override { FadeIn(TimeBase::Scaled); }
    void ShowUI();

    EventList OnWishlistButtonPressed;

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<UiButton> _startGameButton;
    Ref<UiButton> _optionsButton;
    Ref<UiButton> _quitButton;
    Ref<UiButton> _wishlistButton;
    Ref<QuitConfirmationUI> _quitConfirmationUI;
    Ref<OptionsUI> _optionsUI;
    Ref<ThankYouNoteUI> _thankYouNoteUI;
};

}  // namespace quendrel
