/*
 * Connects Yes to quitting after the fade to black and No to the stored back action, then hides
 * the screen until another one opens it.
 */
#include "shell/menus/QuitConfirmationUI.h"

#include "engine/core/Application.h"
#include "engine/data/Schema.h"

namespace quendrel {

void QuitConfirmationUI::Describe(Schema<QuitConfirmationUI>& schema) {
    schema.Inherit<MenuScreen>();
    MustHaveVisual(schema.Field("_yesButton", &QuitConfirmationUI::_yesButton).Required());
    MustHaveVisual(schema.Field("_noButton", &QuitConfirmationUI::_noButton).Required());
}

void QuitConfirmationUI::OnCreate() {
    BindLeave(_yesButton, [&application = Use<Application>()] { application.Quit(); });
    BindBack(_noButton);
}

void QuitConfirmationUI::OnStart() {
    HideUI();
    // Stays subscribed while hidden; the handler then ignores the event, as the buttons are off.
    CloseOnCancelAction();
}

}  // namespace quendrel
