/*
 * Covers the scene in black at its start, holds that for a set delay and then fades it away, while
 * two operations pass button clicks on to the publisher service.
 */
#include "shell/platform/MainMenuScript.h"

#include "engine/data/Schema.h"
#include "engine/publisher/Publisher.h"
#include "shell/scenes/FaderUI.h"

namespace quendrel {
namespace {

constexpr float kFadeInSeconds = 1.0f;

}  // namespace

void MainMenuScript::Describe(Schema<MainMenuScript>& schema) {
    schema.Field("_delayBeforeFadeIn", &MainMenuScript::_delayBeforeFadeIn);
    schema.Operation("OnClickYinsi", &MainMenuScript::OnClickYinsi);
    schema.Operation("OnClickKeFu", &MainMenuScript::OnClickKeFu);
}

void MainMenuScript::OnClickYinsi() { Use<Publisher>().OpenPrivacyPolicy(); }

void MainMenuScript::OnClickKeFu() { Use<Publisher>().OpenCustomerService(); }

Routine MainMenuScript::OpenFromBlack() {
    // The zero duration blackens the screen within this frame, before the wait begins. With the
    // default delay of 2 seconds, the menu is fully visible after about 3.
    FaderUI::Instance->ShowUI(0.0f);
    co_await Seconds(_delayBeforeFadeIn);
    FaderUI::Instance->HideUI(kFadeInSeconds);
}

}  // namespace quendrel
