#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace quendrel {

class CanvasGroup;
class Typewriter;
class UiButton;
class UiText;

/// Shows the running conversation, and takes the player's answers to it. The input action "Interact" presses the
/// continue button.
class SubtitlePanel final : public Component {
public:
    static void Describe(Schema<SubtitlePanel>& schema);

    /// Goes on to the next line. While choices are coming up it holds them back instead, so that someone who is
    /// tapping through the lines picks none by accident.
    void Continue();

    /// The buttons that a tap would choose now, in the order of `Dialogue::CurrentChoices`.
    std::vector<Ref<UiButton>> OpenChoices() const;

private:
    void OnStart() override;
    void OnFrame() override;

    void ShowLine();
    void Typewriter_OnFinished();
    void BringUpChoices();
    void HideChoices();

    Ref<SceneObject> _view;  ///< Active while a conversation runs.
    Ref<UiText> _speaker;
    Ref<Typewriter> _typewriter;
    Ref<UiButton> _continueButton;
    Ref<SceneObject> _continueMark;  ///< Active while the line is whole and has no choices.
    Ref<CanvasGroup> _choiceGroup;
    std::vector<Ref<UiButton>> _choiceButtons;  ///< Each with a text on or below it.
    float _choiceDelay = 0.4f;                  ///< Scaled seconds without a tap before a choice can be picked.

    Tween _choicesComing;
};

}  // namespace quendrel
