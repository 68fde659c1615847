/*
 * Alternates between two event lists. Interact picks the branch by state, the branch invokes its
 * list, and SwitchTo sets the other state with its prompt and starts the rest. The starting state
 * is a data field, so a switch may begin on B.
 */
#include "shop/world/InteractableToggle.h"

#include "engine/data/Schema.h"

namespace quendrel {

void InteractableToggle::Describe(Schema<InteractableToggle>& schema) {
    using Self = InteractableToggle;
    schema.Field("EventOnA", &Self::EventOnA);
    schema.Field("EventOnB", &Self::EventOnB);
    schema.Field("_interactableTag", &Self::_interactableTag);
    schema.Field("_debug", &Self::_debug);
    schema.Field("_useLocalizedControlPromptString", &Self::_useLocalizedControlPromptString);
    schema.Field("_promptTextA", &Self::_promptTextA);
    schema.Field("_promptTextB", &Self::_promptTextB);
    schema.Field("_localizedPromptTextA", &Self::_localizedPromptTextA);
    schema.Field("_localizedPromptTextB", &Self::_localizedPromptTextB);
    schema.Field("_timeWaitToSwitchAgain", &Self::_timeWaitToSwitchAgain);
    schema.Field("_toggleState", &Self::_toggleState);
    schema.Needs<InteractReceiver>();
}

void InteractableToggle::Interact() {
    if (_debug) Log::Info("Interact");
    // From StateA the first use invokes EventOnA and the second EventOnB. In Busy neither branch
    // runs, and nothing in this class leaves that state.
    if (_toggleState == ToggleState::StateA) {
        InteractOnStateA();
    } else if (_toggleState == ToggleState::StateB) {
        InteractOnStateB();
    }
}

void InteractableToggle::InteractOnStateA() {
    if (_debug) Log::Info("Open");
    // The list runs before the switch, so during the call the state is still A and the tag is
    // still on.
    EventOnA.Invoke();
    SwitchTo(ToggleState::StateB, _promptTextB, _localizedPromptTextB);
}

void InteractableToggle::InteractOnStateB() {
    if (_debug) Log::Info("Closed");
    EventOnB.Invoke();
    SwitchTo(ToggleState::StateA, _promptTextA, _localizedPromptTextA);
}

void InteractableToggle::SwitchTo(ToggleState state, const std::string& hint, const LocalizedString& localizedHint) {
    Object().SetTag(kUntagged);
    // The prompt passed in belongs to the new state, and so describes the next use.
    _interactReceiver->SetControlPromptString(_useLocalizedControlPromptString ? localizedHint.Resolve() : hint);
    _toggleState = state;
    // The tag is restored from the configurable field and not from the constant, so both should
    // agree with what the object carried at first.
    AfterUnscaled(_timeWaitToSwitchAgain, [this] { Object().SetTag(_interactableTag); });
}

}  // namespace quendrel
