/*
 * Handles a press on the continue button: it either cuts the typing short or passes the press to
 * the subtitle panel, which is looked up on first need.
 */
#include "shop/dialogue/MyDialogueContinueButton.h"

#include "engine/data/Schema.h"
#include "engine/dialogue/SubtitlePanel.h"
#include "engine/dialogue/Typewriter.h"
#include "engine/ui/UiButton.h"

namespace quendrel {

void MyDialogueContinueButton::Describe(Schema<MyDialogueContinueButton>& schema) {
    using Self = MyDialogueContinueButton;
    schema.Field("_dialogueUI", &Self::_dialogueUI);
    schema.Field("_typewriterEffect", &Self::_typewriterEffect);
    schema.Field("_continueButton", &Self::_continueButton);
    schema.Field("_continueSubtitlePanel", &Self::_continueSubtitlePanel);
    schema.Field("_continueAlertPanel", &Self::_continueAlertPanel);
    schema.Field("_hideContinueButtonOnContinue", &Self::_hideContinueButtonOnContinue);
    schema.Operation("OnContinueClicked", &Self::OnContinueClicked);
}

void MyDialogueContinueButton::OnContinueClicked() {
    // The return keeps one press from both completing a line and skipping it. Without a
    // typewriter, every press goes on.
    if (_typewriterEffect && _typewriterEffect->IsTyping()) {
        _typewriterEffect->Stop();
        return;
    }
    if (_hideContinueButtonOnContinue && _continueButton) _continueButton->Object().SetActive(false);
    if (const auto panel = runtimeDialogueUI(); panel && _continueSubtitlePanel) panel->Continue();
}

Ref<SubtitlePanel> MyDialogueContinueButton::runtimeDialogueUI() {
    // Each search runs only if the one before found nothing. A hit is kept for later presses,
    // while a miss is searched for again at the next call.
    if (!m_runtimeDialogueUI) m_runtimeDialogueUI = _dialogueUI;
    if (!m_runtimeDialogueUI) m_runtimeDialogueUI = Object().GetInParents<SubtitlePanel>();
    if (!m_runtimeDialogueUI) m_runtimeDialogueUI = FindInScene<SubtitlePanel>();
    return m_runtimeDialogueUI;
}

}  // namespace quendrel
