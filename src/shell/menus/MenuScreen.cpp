/*
 * Runs the fades, button states and hand-overs that the menus share. Binding fills one list of
 * controls, and enabling, disabling and reverting walk it. A hand-over button disables the
 * controls, fades this screen out, then opens the next one with a back action that shows this one
 * again. The buttons and the pause subscription come on when a fade-in ends; a fade-out drops the
 * subscription at its start.
 */
#include "shell/menus/MenuScreen.h"

#include "engine/data/Schema.h"
#include "engine/ui/CanvasGroup.h"
#include "player/state/PauseManager.h"
#include "shell/scenes/FaderUI.h"

namespace quendrel {
namespace {

constexpr float kFadeToBlackSeconds = 1.0f;

}  // namespace

void MenuScreen::Describe(Schema<MenuScreen>& schema) {
    schema.Field("_transitionUIOutDuration", &MenuScreen::_transitionUIOutDuration);
    schema.Field("_transitionUIInDuration", &MenuScreen::_transitionUIInDuration);
    schema.Needs<CanvasGroup>();
}

// The next screen starts to open once this one is inactive.
void MenuScreen::TransitionUIOut(Ref<IImmersiveUI> immersiveUI, Action onBack) {
    FadeOut(_handOverTime,
            [immersiveUI, onBack = std::move(onBack)] { immersiveUI->TransitionUIInWithBackAction(onBack); });
}

void MenuScreen::HideUI() {
    DisableAllButtons();
    Object().SetActive(false);
}

void MenuScreen::EnableAllButtons() {
    _areButtonsEnabled = true;
    for (const Entry& entry : _controls) {
        entry.control->SetInteractable(true);
        entry.visual->SetIsButtonVisualInteractable(true);
        if (entry.hoverArea == HoverArea::Label) {
            entry.visual->CheckIfPointerOverChildTextLabelAndHoverIfTrue();
        } else {
            entry.visual->CheckIfPointerOverButtonAndHoverIfTrue();
        }
    }
}

// Leaves the visuals alone, so that the clicked button can finish showing its click.
void MenuScreen::DisableAllButtons() {
    _areButtonsEnabled = false;
    for (const Entry& entry : _controls) entry.control->SetInteractable(false);
}

void MenuScreen::RevertButtonVisual() { RevertVisualsExcept(nullptr); }

void MenuScreen::AddControl(Ref<UiControl> control, HoverArea hoverArea) {
    // The visual is looked up once and later used without a null test, which MustHaveVisual makes
    // possible.
    _controls.push_back({control, control->Get<ButtonVisual>(), hoverArea});
}

void MenuScreen::Bind(Ref<UiButton> button, Action action, HoverArea hoverArea) {
    AddControl(button, hoverArea);
    button->OnClicked.Subscribe(this, std::move(action));
}

void MenuScreen::BindHandOver(Ref<UiButton> button, Ref<IImmersiveUI> next) {
    Bind(button, [this, button, next] {
        DisableAllButtons();
        RevertVisualsExcept(button);
        TransitionUIOut(next, WayBack());
    });
}

void MenuScreen::BindLeave(Ref<UiButton> button, Action onBlack) {
    Bind(button, [this, button, onBlack = std::move(onBlack)] {
        DisableAllButtons();
        RevertVisualsExcept(button);
        FaderUI::Instance->ShowUI(onBlack, kFadeToBlackSeconds);
    });
}

Action MenuScreen::WayBack() {
    // A virtual call, so each screen comes back by its own fade and time base.
    return [self = Ref<MenuScreen>(this)] { self->TransitionUIIn(); };
}

void MenuScreen::RevertVisualsExcept(Ref<UiControl> clicked) {
    for (const Entry& entry : _controls) {
        if (entry.control != clicked) entry.visual->RevertButtonVisual();
    }
}

void MenuScreen::FadeIn(TimeBase timeBase) {
    Object().SetActive(true);
    DisableAllButtons();
    RevertButtonVisual();
    Fade(1.0f, _transitionUIInDuration, timeBase, [this] {
        EnableAllButtons();
        // Subscribed only now, so the pause key cannot close a half-shown screen.
        if (const auto pause = PauseManager::Instance) {
            pause->OnTryUnpause.Subscribe(this, &MenuScreen::PauseManager_OnTryUnpause);
        }
    });
}

void MenuScreen::FadeOut(TimeBase timeBase, Action onHidden) {
    if (const auto pause = PauseManager::Instance) {
        pause->OnTryUnpause.Unsubscribe(this, &MenuScreen::PauseManager_OnTryUnpause);
    }
    Fade(0.0f, _transitionUIOutDuration, timeBase, [this, onHidden = std::move(onHidden)] {
        // Inactive first: if the action showed this same screen, a later SetActive would hide it
        // again.
        Object().SetActive(false);
        if (onHidden) onHidden();
    });
}

// An empty reference passes, which leaves its absence to Required and lets optional controls stay
// unset.
bool MenuScreen::HasVisual(Ref<UiControl> control) { return !control || control->Get<ButtonVisual>(); }

void MenuScreen::Fade(float alpha, float seconds, TimeBase timeBase, Action onComplete) {
    // Two running fades would pull the alpha both ways.
    _fade.Kill();
    _fade = Get<CanvasGroup>()->FadeTo(*this, alpha, seconds).OnComplete(std::move(onComplete));
    if (timeBase == TimeBase::Unscaled) _fade.Unscaled();
}

}  // namespace quendrel
