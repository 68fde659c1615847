/*
 * Plays one conversation at a time. `GoTo` walks the lines from an index, running scripts, until
 * one has a text; `Show` then presents it with the choices on offer, and `Continue` or `Choose`
 * sets the walk going again. Scripts and event listeners can stop the conversation midway, so the
 * methods copy what they need beforehand or look at `_conversation` again afterwards.
 */
#include "engine/dialogue/Dialogue.h"

#include "engine/core/Log.h"

namespace quendrel {
namespace {

/// Only a circle of lines that show nothing gets this far.
constexpr int kMostUnseenLines = 200;

}  // namespace

void Dialogue::StartConversation(const std::string& title, Ref<SceneObject> actor, Ref<SceneObject> conversant) {
    if (_conversation) {
        Log::Warning("Conversation '{}' cannot start while '{}' is running", title, _title);
        return;
    }
    const auto found = _conversations.find(title);
    if (found == _conversations.end() || !found->second.owner) {
        Log::Warning("There is no conversation titled '{}'", title);
        return;
    }
    _title = title;
    _conversation = found->second.value;
    _actor = actor;
    _conversant = conversant;
    GoTo(0);
}

void Dialogue::StopConversation() {
    if (!_conversation) return;
    // Cleared before the event, so that a listener that stops the conversation again returns at
    // once. Title and line stay readable until the listeners are done.
    _conversation = nullptr;
    OnLineEnding.Raise();
    _title.clear();
    _line = nullptr;
    _choices.clear();
    _actor = nullptr;
    _conversant = nullptr;
    OnLineChanged.Raise();
}

void Dialogue::Continue() {
    if (!_line || !_choices.empty()) return;
    // Taken before the event, because a listener that stops the conversation sets `_line` to null.
    const std::size_t next = _line->next;
    OnLineEnding.Raise();
    GoTo(next);
}

void Dialogue::Choose(std::size_t index) {
    if (index >= _choices.size()) return;
    // Refers into the conversation itself, so it outlasts the clearing of `_choices` by a
    // listener.
    const DialogueStep& choice = *_choices[index];
    OnLineEnding.Raise();
    if (RunScript(choice)) GoTo(choice.next);
}

void Dialogue::ResetDatabase() {
    // Comes first, so that listeners to the ending still find the variables.
    StopConversation();
    _scripts.ForgetVariables();
}

void Dialogue::AddConversation(const Trackable& owner, const std::string& title, const Conversation& conversation) {
    // Keeps only a pointer: the conversation must stay where it is for as long as its owner is
    // there. A later one with the same title takes its place.
    _conversations[title] = {owner, &conversation};
}

void Dialogue::RegisterFunction(const Trackable& owner, const std::string& name, ScriptFunction function) {
    _scripts.Define(owner, name, std::move(function));
}

void Dialogue::RegisterInputAction(const Trackable& owner, const std::string& name, std::function<bool()> wasPressed) {
    _inputActions[name] = {owner, std::move(wasPressed)};
}

bool Dialogue::WasPressed(const std::string& actionName) const {
    const auto found = _inputActions.find(actionName);
    return found != _inputActions.end() && found->second.owner && found->second.value();
}

void Dialogue::GoTo(std::size_t index) {
    for (int unseen = 0; _conversation && index < _conversation->lines.size(); ++unseen) {
        if (unseen == kMostUnseenLines) {
            Log::Error("Conversation '{}' goes round in a circle", _title);
            break;
        }
        const DialogueLine& line = _conversation->lines[index];
        // A line that is not on offer gives way to the one written after it; its own `next` is not
        // followed.
        if (!IsOnOffer(line)) {
            ++index;
            continue;
        }
        // Returns without stopping, since the script has already ended this conversation and may
        // have started another.
        if (!RunScript(line)) return;
        if (line.text) return Show(line);
        index = line.next;
    }
    StopConversation();
}

void Dialogue::Show(const DialogueLine& line) {
    _line = &line;
    _choices.clear();
    for (const DialogueStep& choice : line.choices) {
        // A condition is a script too; if it changes the current line, no further choices of the
        // old one are added.
        if (IsOnOffer(choice) && _line == &line) _choices.push_back(&choice);
    }
    OnLineChanged.Raise();
}

bool Dialogue::IsOnOffer(const DialogueStep& step) {
    return step.condition.empty() || _scripts.Run(step.condition) == ScriptValue(true);
}

bool Dialogue::RunScript(const DialogueStep& step) {
    // Remembered so that a script that ends or replaces the conversation can be told from one that
    // leaves it running.
    const Conversation* const running = _conversation;
    if (running && !step.script.empty()) _scripts.Run(step.script);
    return _conversation && _conversation == running;
}

}  // namespace quendrel
