/*
 * Relays hover, unhover and interact requests to the `IInteractable` on its own object and on the
 * linked ones, and supplies the prompt texts. All requests go through `Forward`, which drops them
 * while the receiver is disabled. The object's tag is changed separately from that.
 */
#include "player/interaction/InteractReceiver.h"

#include "engine/core/Clock.h"
#include "engine/data/Schema.h"

namespace quendrel {

void InteractReceiver::Describe(Schema<InteractReceiver>& schema) {
    using Self = InteractReceiver;
    schema.Field("_interactableTag", &Self::_interactableTag);
    schema.Field("_useLocalizedInteractPromptString", &Self::_useLocalizedInteractPromptString);
    schema.Field("_localizedInteractPromptString", &Self::_localizedInteractPromptString);
    schema.Field("_interactPromptString", &Self::_interactPromptString);
    schema.Field("_useLocalizedControlPromptString", &Self::_useLocalizedControlPromptString);
    schema.Field("_localizedControlPromptString", &Self::_localizedControlPromptString);
    schema.Field("_controlPromptString", &Self::_controlPromptString);
    schema.Field("_doNotShowInteractPromptIfNoControlPrompts", &Self::_doNotShowInteractPromptIfNoControlPrompts);
    schema.Field("_interactiveObjects", &Self::_interactiveObjects);
    schema.Operation("SetInteractableTag", &Self::SetInteractableTag);
}

void InteractReceiver::OnStart() {
    if (_useLocalizedInteractPromptString) _interactPromptString = _localizedInteractPromptString.Resolve();
    // Beyond caching the text, this makes `_controlPromptString` non-empty, without which
    // `GetControlPromptString` would return nothing.
    if (_useLocalizedControlPromptString) _controlPromptString = _localizedControlPromptString.Resolve();
}

void InteractReceiver::SetInteractableTag(bool value) {
    // Unhover goes out before the tag is cleared, so the object is not left hovered once it is
    // locked.
    if (!value) UnhoverRequest();
    Object().SetTag(value ? _interactableTag : kUntagged);
}

void InteractReceiver::InteractRequest() {
    if (!IsEnabled() || !Clock::HasReached(Time(), _nextInteractTime)) return;
    // A request accepted at 10.0 s blocks further ones until 10.25 s, so one at 10.1 s is dropped,
    // not queued.
    _nextInteractTime = Time() + _interactDelay;
    Forward(&IInteractable::Interact);
}

std::string InteractReceiver::GetControlPromptString() const {
    if (_controlPromptString.empty()) return {};
    if (_useAltControlPrompt) return _altControlPrompt;
    return _useLocalizedControlPromptString ? _localizedControlPromptString.Resolve() : _controlPromptString;
}

void InteractReceiver::SetControlPromptString(std::string controlHint) {
    _controlPromptString = std::move(controlHint);
    _useLocalizedControlPromptString = false;  // Or a door's first hint would hide all its later ones.
}

void InteractReceiver::Forward(void (IInteractable::*request)()) const {
    if (!IsEnabled()) return;
    // Linked objects are called directly on their `IInteractable`, so a receiver of their own is
    // not consulted, nor is its delay. Objects without the interface are skipped.
    const auto send = [request](const SceneObject& object) {
        if (const auto interactable = object.Get<IInteractable>()) (*interactable.*request)();
    };
    send(Object());
    for (const Ref<SceneObject>& linked : _interactiveObjects) {
        if (linked) send(*linked);
    }
}

}  // namespace quendrel
