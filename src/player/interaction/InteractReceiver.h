#pragma once

#include <string>
#include <vector>

#include "engine/localization/LocalizedString.h"
#include "engine/scene/Component.h"
#include "player/interaction/IInteractable.h"

namespace quendrel {

/// An object can be selected exactly while it bears this tag.
inline constexpr std::string_view kInteractableTag = "Interactable";

/// Stands beside each `IInteractable`: holds its prompts, locks and unlocks it, and passes requests on.
class InteractReceiver final : public Component {
public:
    static void Describe(Schema<InteractReceiver>& schema);

    void SetInteractableTag(bool value);
    bool GetInteractableTag() const { return Object().Tag() == _interactableTag; }

    void HoverRequest() { Forward(&IInteractable::Hover); }
    void UnhoverRequest() { Forward(&IInteractable::Unhover); }
    void InteractRequest();

    const std::string& GetInteractPromptString() const { return _interactPromptString; }
    void SetInteractPromptString(std::string prompt) { _interactPromptString = std::move(prompt); }

    /// Empty while the receiver has no control hint of its own, even when the alternate one is on.
    std::string GetControlPromptString() const;
    void SetControlPromptString(std::string controlHint);
    void SetUseAltControlPrompt(bool value) { _useAltControlPrompt = value; }
    void SetAltControlPromptString(std::string prompt) { _altControlPrompt = std::move(prompt); }

    bool GetDoNotShowInteractPromptIfNoControlPrompts() const { return _doNotShowInteractPromptIfNoControlPrompts; }

private:
    static constexpr float _interactDelay = 0.25f;  ///< Scaled seconds between two accepted interactions.

    void OnEnable() override { Object().SetTag(_interactableTag); }
    void OnDisable() override { Object().SetTag(kUntagged); }
    void OnStart() override;

    void Forward(void (IInteractable::*request)()) const;

    std::string _interactableTag{kInteractableTag};
    bool _useLocalizedInteractPromptString = false;
    LocalizedString _localizedInteractPromptString;
    std::string _interactPromptString = "Interactable";
    bool _useLocalizedControlPromptString = false;
    LocalizedString _localizedControlPromptString;
    std::string _controlPromptString;
    bool _doNotShowInteractPromptIfNoControlPrompts = false;
    std::vector<Ref<SceneObject>> _interactiveObjects;  ///< These receive the same requests.

    double _nextInteractTime = 0.0;
    bool _useAltControlPrompt = false;
    std::string _altControlPrompt;
};

}  // namespace quendrel
