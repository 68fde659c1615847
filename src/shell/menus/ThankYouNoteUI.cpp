/*
 * Opens the note in place of the menu and takes the main menu button back along the stored action.
 * The quit question, if answered with No, returns here through TransitionUIIn. Unless Loader's
 * flag is set, the note hides itself on creation.
 */
#include "shell/menus/ThankYouNoteUI.h"

#include "engine/data/Schema.h"
#include "engine/ui/CanvasGroup.h"
#include "shell/scenes/Loader.h"

namespace quendrel {

void ThankYouNoteUI::Describe(Schema<ThankYouNoteUI>& schema) {
    using Self = ThankYouNoteUI;
    schema.Inherit<MenuScreen>();
    MustHaveVisual(schema.Field("_mainMenuButton", &Self::_mainMenuButton).Required());
    MustHaveVisual(schema.Field("_exitToDesktopButton", &Self::_exitToDesktopButton).Required());
    MustHaveVisual(schema.Field("_wishlistButton", &Self::_wishlistButton).Required());
    schema.Field("_quitConfirmationUI", &Self::_quitConfirmationUI).Required();
    schema.Field("OnWishlistButtonPressed", &Self::OnWishlistButtonPressed);
}

void ThankYouNoteUI::TransitionUIInWithBackAction(Action onBack) {
    // Kept apart from the fade, so that coming back from the quit question leaves the stored way
    // back in place.
    onBackButtonAction = std::move(onBack);
    TransitionUIIn();
}

void ThankYouNoteUI::TransitionUIIn() {
    Log::Info("Transitioning UI In With Back Action");
    FadeIn(TimeBase::Unscaled);
}

void ThankYouNoteUI::HideUI() {
    // A later fade-in then starts from nothing.
    Get<CanvasGroup>()->SetAlpha(0.0f);
    SubScreen::HideUI();
}

void ThankYouNoteUI::OnCreate() {
    BindBack(_mainMenuButton);
    Bind(_wishlistButton, [this] { OnWishlistButtonPressed.Invoke(); });
    BindHandOver(_exitToDesktopButton, _quitConfirmationUI);
    if (!Loader::shouldShowThankYouNote) HideUI();
}

}  // namespace quendrel
