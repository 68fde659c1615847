/*
 * Stores the back action on opening and runs it when the fade-out ends, whichever of the back
 * button, cancel or the pause key closes the screen.
 */
#include "shell/menus/SubScreen.h"

#include "player/input/InputManager.h"

namespace quendrel {

void SubScreen::TransitionUIInWithBackAction(Action onBack) {
    onBackButtonAction = std::move(onBack);
    FadeIn(TimeBase::Unscaled);
}

void SubScreen::TransitionUIOut() {
    DisableAllButtons();
    FadeOut(TimeBase::Unscaled, onBackButtonAction);
}

void SubScreen::BindBack(Ref<UiButton> button) {
    Bind(button, [this, button] {
        RevertVisualsExcept(button);
        TransitionUIOut();
    });
}

void SubScreen::CloseOnCancelAction() {
    InputManager::Instance->OnCancelAction.Subscribe(this, &SubScreen::InputManager_CancelAction);
}

void SubScreen::InputManager_CancelAction() {
    // The buttons are off during fades and while hidden, so cancel cannot close the screen twice.
    if (AreButtonsEnabled()) TransitionUIOut();
}

}  // namespace quendrel
