#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/dialogue/Conversation.h"
#include "engine/dialogue/ScriptSandbox.h"
#include "engine/scene/SceneObject.h"

namespace quendrel {

/// Plays one conversation at a time. A `DialogueDatabase` supplies them and a `SubtitlePanel` shows them.
class Dialogue : public Trackable {
public:
    /// An unknown title, or a start while another conversation runs, is refused with a warning.
    void StartConversation(const std::string& title, Ref<SceneObject> actor, Ref<SceneObject> conversant);
    void StopConversation();
    bool IsConversationActive() const { return _line != nullptr; }

    /// These are empty between conversations.
    const std::string& CurrentTitle() const { return _title; }
    Ref<SceneObject> CurrentActor() const { return _actor; }
    Ref<SceneObject> CurrentConversant() const { return _conversant; }
    const DialogueLine* CurrentLine() const { return _line; }

    /// Those of the current line whose conditions hold.
    const std::vector<const DialogueStep*>& CurrentChoices() const { return _choices; }

    /// A line that has choices is left only by choosing.
    void Continue();
    void Choose(std::size_t index);

    /// Ends the running conversation and forgets every variable.
    void ResetDatabase();

    /// The conversation must live as long as the engine, as an asset does. It is on offer while `owner` lives.
    void AddConversation(const Trackable& owner, const std::string& title, const Conversation& conversation);

    /// Scripts can call it while `owner` lives. It replaces an earlier function of that name.
    void RegisterFunction(const Trackable& owner, const std::string& name, ScriptFunction function);
    void UnregisterFunction(const std::string& name) { _scripts.Undefine(name); }

    /// `wasPressed` tells whether the action was performed in this frame, and is asked only while `owner` lives.
    void RegisterInputAction(const Trackable& owner, const std::string& name, std::function<bool()> wasPressed);
    bool WasPressed(const std::string& actionName) const;

    /// Raised while the last line's conversant is still the current one.
    Event<> OnLineEnding;

    /// A new line is current, or none any more.
    Event<> OnLineChanged;

private:
    template <class T>
    struct Owned {
        Ref<const Trackable> owner;
        T value;
    };

    void GoTo(std::size_t index);
    void Show(const DialogueLine& line);
    bool IsOnOffer(const DialogueStep& step);

    /// False if the script has ended the conversation.
    bool RunScript(const DialogueStep& step);

    std::map<std::string, Owned<const Conversation*>> _conversations;
    std::map<std::string, Owned<std::function<bool()>>> _inputActions;
    ScriptSandbox _scripts;

    std::string _title;
    const Conversation* _conversation = nullptr;
    const DialogueLine* _line = nullptr;
    std::vector<const DialogueStep*> _choices;
    Ref<SceneObject> _actor;
    Ref<SceneObject> _conversant;
};

}  // namespace quendrel
