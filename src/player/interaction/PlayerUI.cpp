/*
 * Shows and hides the parts of the HUD, mostly by setting the alpha of canvas groups, at once,
 * after a delay or by a fade. Delayed changes are kept as tweens, so that a later call can kill
 * one that would undo it. Delays run in unscaled time and so pass even while the game is slowed or
 * paused. `OnStart` puts the prompts and the message line in their hidden state and ties the
 * crosshair to the player's conversations.
 */
#include "player/interaction/PlayerUI.h"

#include "engine/data/Schema.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "player/movement/Player.h"
#include "player/movement/PlayerMovement.h"

namespace quendrel {
namespace {

// Seconds: the fades in scaled time, the delays in unscaled time.
constexpr float kCrosshairFade = 1.0f;
constexpr float kHintFadeIn = 0.25f;
constexpr float kHintFadeOut = 1.0f;
constexpr float kPromptShowDelay = 0.05f;
constexpr float kPromptHideDelay = 0.075f;

}  // namespace

void PlayerUI::Describe(Schema<PlayerUI>& schema) {
    using Self = PlayerUI;
    // `SetCrosshairLook` uses the image and the rectangle without a check, so both are demanded
    // here.
    schema.Field("_crosshairCanvasGroup", &Self::_crosshairCanvasGroup)
        .Required()
        .Must("an object with a UiImage and a UiRect",
              [](const Ref<CanvasGroup>& group) { return group->Get<UiImage>() && group->Get<UiRect>(); });
    schema.Field("_interactableCrosshair", &Self::_interactableCrosshair);
    schema.Field("_interactableCrosshairSize", &Self::_interactableCrosshairSize);
    schema.Field("_defaultCrosshair", &Self::_defaultCrosshair);
    schema.Field("_defaultCrosshairSize", &Self::_defaultCrosshairSize);
    schema.Field("_interactPromptCanvasGroup", &Self::_interactPromptCanvasGroup).Required();
    schema.Field("_interactPromptUI", &Self::_interactPromptUI).Required();
    schema.Field("_hintTextCanvasGroup", &Self::_hintTextCanvasGroup).Required();
    schema.Field("_hintTextUI", &Self::_hintTextUI).Required();
    schema.Field("_controlHintGroup", &Self::_controlHintGroup).Required();
    schema.Field("_controlPromptSingle", &Self::_controlPromptSingle).Required();
    schema.Field("_controlPromptTemplate", &Self::_controlPromptTemplate).Required();
    schema.Field("_showHintFeedback", &Self::_showHintFeedback);
    schema.Operation("HideCrosshair", &Self::HideCrosshair);
    schema.Operation("ShowCrosshair", &Self::ShowCrosshair);
    schema.Operation("HideCrosshairBriefly", &Self::HideCrosshairBriefly);
}

void PlayerUI::OnStart() {
    if (const auto player = FindInScene<Player>()) {
        player->GetPlayerMovement()->OnEnterConversationState.Subscribe(this, &PlayerUI::OnOnEnterConversationState);
        player->GetPlayerMovement()->OnExitConversingState.Subscribe(this, &PlayerUI::OnOnExitConversingState);
    }
    Object().SetParent(nullptr);
    // Set directly, because `SetInteractPromptUIActive(false)` would take effect only after its
    // delay.
    _interactPromptUI->SetEnabled(false);
    _interactPromptCanvasGroup->SetAlpha(0.0f);
    _hintTextCanvasGroup->SetAlpha(0.0f);
    SetControlPromptUIActive(false);
}

void PlayerUI::OnFrame() {
    if (Use<Input>().WasKeyPressed(Key{'o'})) HideCrosshair();
    if (Use<Input>().WasKeyPressed(Key{'p'})) ShowCrosshair();
}

void PlayerUI::HideCrosshair() { FadeCrosshair(false); }

void PlayerUI::ShowCrosshair() { FadeCrosshair(true); }

void PlayerUI::HideCrosshairBriefly(float timeToShowAgain) {
    HideCrosshair();
    AfterUnscaled(timeToShowAgain, [this] { ShowCrosshair(); });
}

void PlayerUI::FadeCrosshair(bool isShown) {
    _crosshairCanvasGroup->Object().SetActive(isShown);
    _crosshairCanvasGroup->FadeTo(*this, isShown ? 1.0f : 0.0f, kCrosshairFade);
}

void PlayerUI::SetCrosshairLook(Asset<Texture> sprite, const Vec2& size) {
    _crosshairCanvasGroup->Get<UiImage>()->sprite = sprite;
    _crosshairCanvasGroup->Get<UiRect>()->size = size;
}

void PlayerUI::SetInteractPromptUIActive(bool value) {
    if (value) {
        // If a hide is asked for at 0 s and a show follows at 0.02 s, the hide due at 0.075 s
        // never runs, and the prompt stays up with only its text changed.
        for (Tween& hide : _disableInteractPromptUITweens) hide.Kill();
        _interactPromptTween = AfterUnscaled(kPromptShowDelay, [this] { _interactPromptCanvasGroup->SetAlpha(1.0f); });
        SetCrosshairLook(_interactableCrosshair, _interactableCrosshairSize);
        _interactPromptUI->SetEnabled(true);
        return;
    }
    // Several hides can be waiting at once, and a show has to reach them all, so each is kept.
    // Finished ones are dropped here, or the list would grow with every hide.
    std::erase_if(_disableInteractPromptUITweens, [](const Tween& hide) { return !hide.IsRunning(); });
    _disableInteractPromptUITweens.push_back(AfterUnscaled(kPromptHideDelay, [this] {
        // A show that is still waiting would otherwise raise the alpha again after this hide.
        _interactPromptTween.Kill();
        _interactPromptCanvasGroup->SetAlpha(0.0f);
        SetCrosshairLook(_defaultCrosshair, _defaultCrosshairSize);
        _interactPromptUI->SetEnabled(false);
    }));
}

void PlayerUI::SetInteractPromptText(const std::string& promptText) { _interactPromptUI->SetText(promptText); }

void PlayerUI::SetControlPromptUIActive(bool value) { _controlPromptSingle->Object().SetActive(value); }

void PlayerUI::SetControlPromptText(const std::string& controlPromptText) {
    _controlPromptSingle->SetControlHintText(controlPromptText);
}

void PlayerUI::HideControlPromptBriefly(float timeToShowAgain) {
    // The last call wins: with 0.1 s asked for at 0 s and again at 0.05 s, the hints return at
    // 0.15 s. Left alive, the first timer would bring them back at 0.1 s.
    _controlPromptCanvasGroupAlphaTween.Kill();
    _controlHintGroup->SetAlpha(0.0f);
    _controlPromptCanvasGroupAlphaTween = AfterUnscaled(timeToShowAgain, [this] { _controlHintGroup->SetAlpha(1.0f); });
}

void PlayerUI::SetAndShowHintTextBriefly(const std::string& hintText, float timeToShow) {
    _hintTextCanvasGroup->SetAlpha(0.0f);
    // Both belong to the previous message: its waiting timer or its running fade-out would take
    // the new text away too early.
    _hintTextTween.Kill();
    _hintTextFadeTween.Kill();
    _hintTextUI->SetText(hintText);
    _hintTextCanvasGroup->FadeTo(*this, 1.0f, kHintFadeIn);
    if (_showHintFeedback) _showHintFeedback->Play();
    // The time counts from the call, fade-in included. With 2 s, the fade-out starts at 2 s and
    // ends about 1 s later at normal game speed.
    _hintTextTween = AfterUnscaled(
        timeToShow, [this] { _hintTextFadeTween = _hintTextCanvasGroup->FadeTo(*this, 0.0f, kHintFadeOut); });
}

SceneObject& PlayerUI::SpawnControlPrompt(const std::string& promptText,
                                          ControlHintSingle::ControlButton controlButton) {
    // As a child of the hint group, it is also hidden by `HideControlPromptBriefly`.
    ControlHintSingle& hint = _controlPromptTemplate.Instantiate({.parent = &_controlHintGroup->Object()});
    hint.SetupControlPrompt(promptText, controlButton);
    // Activated last, once its text and icon are set.
    hint.Object().SetActive(true);
    return hint.Object();
}

}  // namespace quendrel
