#pragma once

#include "shell/menus/SubScreen.h"

namespace quendrel {

/// Asks whether to quit. Yes fades to black and ends the program; No, cancel and the pause key lead back.
class QuitConfirmationUI final : public SubScreen {
public:
    QuitConfirmationUI() : SubScreen(TimeBase::Unscaled) { _transitionUIInDuration = 3.25f; }

    static void Describe(Schema<QuitConfirmationUI>& schema);

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<UiButton> _yesButton;
    Ref<UiButton> _noButton;
};

}  // namespace quendrel
