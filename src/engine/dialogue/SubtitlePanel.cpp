/*
 * Drives the dialogue view by events. When `Dialogue` announces a line, `ShowLine` clears the
 * panel and starts the typewriter, and when that finishes either the continue mark or the choice
 * buttons come up. `takesPointers` on the choice group is the shared gate: `BringUpChoices` opens
 * it once the delay is over, `HideChoices` shuts it, and clicks on choices count only while it is
 * open.
 */
#include "engine/dialogue/SubtitlePanel.h"

#include <algorithm>

#include "engine/data/Schema.h"
#include "engine/dialogue/Dialogue.h"
#include "engine/dialogue/Typewriter.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"

namespace quendrel {
namespace {

constexpr float kComingAlpha = 0.45f;

// Inactive ones are searched too, because `HideChoices` switches the buttons off.
Ref<UiText> LabelOf(const Ref<UiButton>& button) { return button->Object().GetInChildren<UiText>(Search::InactiveToo); }

}  // namespace

void SubtitlePanel::Describe(Schema<SubtitlePanel>& schema) {
    using Self = SubtitlePanel;
    schema.Field("view", &Self::_view).Required();
    schema.Field("speaker", &Self::_speaker).Required();
    schema.Field("typewriter", &Self::_typewriter).Required();
    schema.Field("continueButton", &Self::_continueButton).Required();
    schema.Field("continueMark", &Self::_continueMark).Required();
    schema.Field("choiceGroup", &Self::_choiceGroup).Required();
    // Button `index` stands for choice `index`, and its label is used unchecked later, so both are
    // settled here.
    schema.Field("choiceButtons", &Self::_choiceButtons)
        .Required()
        .Must(fmt::format("{} buttons, each with a text", DialogueLine::kMostChoices), [](const auto& buttons) {
            return buttons.size() == DialogueLine::kMostChoices &&
                   std::ranges::all_of(buttons, [](const auto& button) { return static_cast<bool>(LabelOf(button)); });
        });
    schema.Field("choiceDelay", &Self::_choiceDelay).Positive();
}

void SubtitlePanel::Continue() {
    if (_choicesComing.IsRunning()) BringUpChoices();
    Use<Dialogue>().Continue();
}

std::vector<Ref<UiButton>> SubtitlePanel::OpenChoices() const {
    if (!_choiceGroup->takesPointers) return {};
    return {_choiceButtons.begin(), _choiceButtons.begin() + std::ssize(Use<Dialogue>().CurrentChoices())};
}

void SubtitlePanel::OnStart() {
    auto& dialogue = Use<Dialogue>();
    dialogue.OnLineEnding.Subscribe(this, [this] {
        if (_typewriter) _typewriter->Stop();
    });
    dialogue.OnLineChanged.Subscribe(this, &SubtitlePanel::ShowLine);
    _typewriter->OnFinished.Subscribe(this, &SubtitlePanel::Typewriter_OnFinished);
    for (std::size_t index = 0; index < _choiceButtons.size(); ++index) {
        _choiceButtons[index]->OnClicked.Subscribe(this, [this, index] {
            // Not for a second finger, lifted after the first has chosen.
            if (_choiceGroup->takesPointers) Use<Dialogue>().Choose(index);
        });
    }
    // A conversation may already be running, and if none is, this hides the view.
    ShowLine();
}

void SubtitlePanel::OnFrame() {
    // Goes through the button, so that the action runs whatever is wired to its `onClick`.
    if (_view->IsActive() && Use<Dialogue>().WasPressed("Interact")) _continueButton->onClick.Invoke();
}

void SubtitlePanel::ShowLine() {
    const DialogueLine* line = Use<Dialogue>().CurrentLine();
    HideChoices();
    _continueMark->SetActive(false);
    _view->SetActive(line != nullptr);
    if (!line) return;
    _continueButton->Object().SetActive(true);
    _speaker->SetText(line->speaker.Resolve());
    _typewriter->Type(line->text.Resolve());
}

void SubtitlePanel::Typewriter_OnFinished() {
    const auto& choices = Use<Dialogue>().CurrentChoices();
    _continueMark->SetActive(choices.empty());
    if (choices.empty()) return;
    // Buttons past the last choice stay off, as `HideChoices` left them.
    for (std::size_t index = 0; index < choices.size(); ++index) {
        _choiceButtons[index]->Object().SetActive(true);
        LabelOf(_choiceButtons[index])->SetText(choices[index]->text.Resolve());
    }
    BringUpChoices();
}

// Each call restarts the wait: with a delay of 0.4 s, a tap 0.3 s in opens the choices at 0.7 s.
// Full alpha and taking pointers come together, so the player sees when a tap counts.
void SubtitlePanel::BringUpChoices() {
    _choicesComing.Kill();
    _choicesComing = _choiceGroup->FadeTo(*this, kComingAlpha, _choiceDelay).OnComplete([this] {
        _choiceGroup->SetAlpha(1.0f);
        _choiceGroup->takesPointers = true;
    });
}

void SubtitlePanel::HideChoices() {
    // A fade left running would open the group during a later line when it completes.
    _choicesComing.Kill();
    _choiceGroup->SetAlpha(0.0f);
    _choiceGroup->takesPointers = false;
    for (const Ref<UiButton>& button : _choiceButtons) button->Object().SetActive(false);
}

}  // namespace quendrel
