#pragma once

#include "engine/scene/Component.h"

namespace quendrel {

class SubtitlePanel;
class Typewriter;
class UiButton;

/// One press finishes the line that is being typed; the next goes on.
class MyDialogueContinueButton final : public Component {
public:
    static void Describe(Schema<MyDialogueContinueButton>& schema);

    void OnContinueClicked();

    /// The panel that the data names, else the one above this object, else any.
    Ref<SubtitlePanel> runtimeDialogueUI();

private:
    Ref<SubtitlePanel> _dialogueUI;
    Ref<Typewriter> _typewriterEffect;
    Ref<UiButton> _continueButton;
    bool _continueSubtitlePanel = true;
    bool _continueAlertPanel = true;  ///< The game shows no alerts, so there is never one to continue.
    bool _hideContinueButtonOnContinue = false;

    Ref<SubtitlePanel> m_runtimeDialogueUI;
};

}  // namespace quendrel
