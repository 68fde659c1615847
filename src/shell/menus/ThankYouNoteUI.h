#pragma once

#include "shell/menus/QuitConfirmationUI.h"

namespace quendrel {

/// The note that greets the player in place of the main menu after the shift.
class ThankYouNoteUI final : public SubScreen {
public:
    ThankYouNoteUI() : SubScreen(TimeBase::Scaled) {}

    static void Describe(Schema<ThankYouNoteUI>& schema);

    void TransitionUIInWithBackAction(Action onBack) override;
    void TransitionUIIn() override;
    void HideUI() override;

    EventList OnWishlistButtonPressed;

private:
    void OnCreate() override;

    Ref<UiButton> _mainMenuButton;
    Ref<UiButton> _exitToDesktopButton;
    Ref<UiButton> _wishlistButton;
    Ref<QuitConfirmationUI> _quitConfirmationUI;
};

}  // namespace quendrel
