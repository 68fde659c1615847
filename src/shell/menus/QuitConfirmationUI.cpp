#include "shell/menus/QuitConfirmationUI.h"

#include "engine/core/Application.h"
#include "engine/data/Schema.h"
#include "shell/scenes/FaderUI.h"

namespace quendrel {
namespace {

constexpr float kFadeToBlackSeconds = 1.0f;

}  // namespace

void QuitConfirmationUI::Describe(Schema<QuitConfirmationUI>& schema) {
    schema.Inherit<MenuScreen>();
    MustHaveVisual(schema.Field("_yesButton", &QuitConfirmationUI::_yesButton).Required());
    MustHaveVisual(schema.Field("_noButton", &QuitConfirmationUI::_noButton).Required());
}

void QuitConfirmationUI::OnCreate() {
    Bind(_yesButton, [this] { Quit(); });
    BindBack(_noButton);
}

void QuitConfirmationUI::OnStart() {
    HideUI();
    CloseOnCancelAction();
}

void QuitConfirmationUI::Quit() {
    DisableAllButtons();
    RevertVisualsExcept(_yesButton);
    FaderUI::Instance->ShowUI([&application = Use<Application>()] { application.Quit(); }, kFadeToBlackSeconds);
}

}  // namespace quendrel
