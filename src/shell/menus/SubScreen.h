#pragma once

#include "shell/menus/MenuScreen.h"

namespace quendrel {

/// A screen that is opened from another, and closes back to it. It comes and goes in unscaled time.
class SubScreen : public MenuScreen, public IImmersiveUI {
public:
    using MenuScreen::TransitionUIOut;

    void TransitionUIInWithBackAction(Action onBack) override;
    void TransitionUIIn() override {}
    void TransitionUIOut();

protected:
    using MenuScreen::MenuScreen;

    void BindBack(Ref<UiButton> button);
    void CloseOnCancelAction();

    Action onBackButtonAction;

private:
    void PauseManager_OnTryUnpause() override { TransitionUIOut(); }
    void InputManager_CancelAction();
};

}  // namespace quendrel
