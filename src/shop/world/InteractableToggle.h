#pragma once

#include "engine/scene/EventList.h"
#include "player/interaction/InteractReceiver.h"

namespace quendrel {

/// A two-way switch: each use invokes one of two event lists in turn, and is followed by a short rest.
class InteractableToggle final : public Component, public IInteractable {
public:
    enum class ToggleState { StateA, StateB, Busy };

    static void Describe(Schema<InteractableToggle>& schema);

    void Interact() override;
    void InteractOnStateA();
    void InteractOnStateB();

    EventList EventOnA;
    EventList EventOnB;

private:
    void OnStart() override { _interactReceiver = Get<InteractReceiver>(); }

    void SwitchTo(ToggleState state, const std::string& hint, const LocalizedString& localizedHint);

    std::string _interactableTag{kInteractableTag};
    bool _debug = false;
    bool _useLocalizedControlPromptString = false;
    std::string _promptTextA;
    std::string _promptTextB;
    LocalizedString _localizedPromptTextA;
    LocalizedString _localizedPromptTextB;
    float _timeWaitToSwitchAgain = 1.0f;  ///< Unscaled seconds.
    ToggleState _toggleState = ToggleState::StateA;

    Ref<InteractReceiver> _interactReceiver;
};

}  // namespace quendrel
