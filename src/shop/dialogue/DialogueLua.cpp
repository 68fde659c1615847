/*
 * Lends this component's methods to dialogue scripts as named functions. OnEnable registers them,
 * wrapped by Bind or a lambda into one shape that takes a ScriptValue and returns one; OnDisable
 * takes most of them back if unregisterOnDisable is set. Calls about animation, gaze and events
 * end at the conversant of the current conversation, found by OfConversant.
 */
#include "shop/dialogue/DialogueLua.h"

#include "engine/animation/HeadTracker.h"
#include "engine/data/Schema.h"
#include "engine/dialogue/Dialogue.h"
#include "player/camera/CameraLook.h"
#include "player/movement/Player.h"
#include "shop/dialogue/InteractableDialogue.h"

namespace quendrel {
namespace {

/// An argument of another type counts as empty, or as 0.
template <class T>
T ArgumentAs(const ScriptValue& argument) {
    // Tests for the exact type and converts nothing: the text "3" given to AddOne counts as 0.
    return std::holds_alternative<T>(argument) ? std::get<T>(argument) : T();
}

// For methods that take nothing: the script's argument is dropped and an empty value returned. The
// function keeps a bare pointer, so it may be called only while the component lives.
ScriptFunction Bind(DialogueLua* self, void (DialogueLua::*operation)()) {
    return [self, operation](const ScriptValue&) {
        (self->*operation)();
        return ScriptValue();
    };
}

ScriptFunction Bind(DialogueLua* self, void (DialogueLua::*operation)(const std::string&)) {
    return [self, operation](const ScriptValue& argument) {
        (self->*operation)(ArgumentAs<std::string>(argument));
        return ScriptValue();
    };
}

}  // namespace

// Asks anew at each call, so the same function serves whoever is speaking. Callers use the result
// untested: a conversation must be running and its conversant must carry a T.
template <class T>
Ref<T> DialogueLua::OfConversant() const {
    return Use<Dialogue>().CurrentConversant()->Get<T>();
}

void DialogueLua::Describe(Schema<DialogueLua>& schema) {
    schema.Field("unregisterOnDisable", &DialogueLua::unregisterOnDisable);
    // Reached by name through the schema; OnEnable does not register it.
    schema.Operation("PlayDialogueEventADoNotResumeControl", &DialogueLua::PlayDialogueEventADoNotResumeControl);
}

void DialogueLua::PlayTalkingAnimation() {
    Log::Info("Playing talking animation");
    OfConversant<InteractableDialogue>()->PlayTalkAnimation();
}

void DialogueLua::EnableNPCLookAtPlayer() {
    OfConversant<HeadTracker>()->target = FindInScene<Player>()->GetCameraLook()->Object();
}

void DialogueLua::DisableNPCLookAtPlayer() { OfConversant<HeadTracker>()->target = nullptr; }

void DialogueLua::PlayDialogueEventA() { OfConversant<InteractableDialogue>()->PlayDialogueEventA(); }

void DialogueLua::SwapTalkingAnimation(const std::string& animName) {
    OfConversant<InteractableDialogue>()->SwapTalkingAnimation(animName);
}

void DialogueLua::PlayDialogueEventADoNotResumeControl() {
    OfConversant<InteractableDialogue>()->PlayDialogueEventADoNotResumeControl();
}

void DialogueLua::OnEnable() {
    const auto offer = [this](const char* name, ScriptFunction function) {
        Use<Dialogue>().RegisterFunction(*this, name, std::move(function));
    };
    offer("DebugLog", Bind(this, &DialogueLua::DebugLog));
    // Bind would throw the result away, so this one has a lambda that returns it.
    offer("AddOne", [this](const ScriptValue& value) { return AddOne(ArgumentAs<double>(value)); });
    offer("PlayTalkingAnimation", Bind(this, &DialogueLua::PlayTalkingAnimation));
    offer("EnableNPCLookAtPlayer", Bind(this, &DialogueLua::EnableNPCLookAtPlayer));
    offer("DisableNPCLookAtPlayer", Bind(this, &DialogueLua::DisableNPCLookAtPlayer));
    offer("PlayDialogueEventA", Bind(this, &DialogueLua::PlayDialogueEventA));
    offer("SwapTalkingAnimation", Bind(this, &DialogueLua::SwapTalkingAnimation));
}

// "SwapTalkingAnimation" stays for as long as this component lives.
void DialogueLua::OnDisable() {
    if (!unregisterOnDisable) return;
    for (const char* name : {"DebugLog", "AddOne", "PlayTalkingAnimation", "EnableNPCLookAtPlayer",
                             "DisableNPCLookAtPlayer", "PlayDialogueEventA"}) {
        Use<Dialogue>().UnregisterFunction(name);
    }
}

}  // namespace quendrel
