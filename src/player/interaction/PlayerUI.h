#pragma once

#include <string>
#include <vector>

#include "engine/data/Asset.h"
#include "engine/scene/Template.h"
#include "player/interaction/ControlHintSingle.h"

namespace quendrel {

class CanvasGroup;
class FeedbackPlayer;
class Texture;
class UiText;

/// The HUD: the crosshair, the selection's prompt, the control hints and a line for short messages.
/// It leaves its parent at start, so that it stays when the rest of the interface is switched off.
class PlayerUI final : public Component {
public:
    static void Describe(Schema<PlayerUI>& schema);

    void HideCrosshair();
    void ShowCrosshair();
    void HideCrosshairBriefly(float timeToShowAgain);

    /// A hide lags a little and is called off by a show, so passing from one object to the next never blinks.
    void SetInteractPromptUIActive(bool value);
    void SetInteractPromptText(const std::string& promptText);

    void SetControlPromptUIActive(bool value);
    void SetControlPromptText(const std::string& controlPromptText);
    void HideControlPromptBriefly(float timeToShowAgain);

    /// Replaces the message that is showing, if any. `timeToShow` is in unscaled seconds.
    void SetAndShowHintTextBriefly(const std::string& hintText, float timeToShow);

    /// Adds a control hint, which the caller destroys when it is done with it.
    SceneObject& SpawnControlPrompt(const std::string& promptText, ControlHintSingle::ControlButton controlButton);

private:
    void OnStart() override;
    void OnFrame() override;

    void OnOnEnterConversationState() { HideCrosshair(); }
    void OnOnExitConversingState() { ShowCrosshair(); }
    void FadeCrosshair(bool isShown);
    void SetCrosshairLook(Asset<Texture> sprite, const Vec2& size);

    Ref<CanvasGroup> _crosshairCanvasGroup;  ///< Its object also has the crosshair's image and rectangle.
    Asset<Texture> _interactableCrosshair;
    Vec2 _interactableCrosshairSize{30.0f};
    Asset<Texture> _defaultCrosshair;
    Vec2 _defaultCrosshairSize{0.0f};
    Ref<CanvasGroup> _interactPromptCanvasGroup;
    Ref<UiText> _interactPromptUI;
    Ref<CanvasGroup> _hintTextCanvasGroup;
    Ref<UiText> _hintTextUI;
    Ref<CanvasGroup> _controlHintGroup;  ///< On the parent of all control hints.
    Ref<ControlHintSingle> _controlPromptSingle;
    Template<ControlHintSingle> _controlPromptTemplate;
    Ref<FeedbackPlayer> _showHintFeedback;

    Tween _interactPromptTween;
    Tween _hintTextTween;
    Tween _hintTextFadeTween;
    std::vector<Tween> _disableInteractPromptUITweens;  ///< A show calls them all off.
    Tween _controlPromptCanvasGroupAlphaTween;
};

}  // namespace quendrel
