#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace quendrel {

/// Gives conversation scripts the game's functions. Most of them act on the current conversant.
class DialogueLua final : public Component {
public:
    static void Describe(Schema<DialogueLua>& schema);

    void DebugLog(const std::string& message) { Log::Info("{}", message); }
    double AddOne(double value) const { return value + 1.0; }
    void PlayTalkingAnimation();
    void EnableNPCLookAtPlayer();
    void DisableNPCLookAtPlayer();
    void PlayDialogueEventA();
    void SwapTalkingAnimation(const std::string& animName);

    /// Not offered to scripts.
    void PlayDialogueEventADoNotResumeControl();

    bool unregisterOnDisable = false;

private:
    void OnEnable() override;
    void OnDisable() override;

    template <class T>
    Ref<T> OfConversant() const;
};

}  // namespace quendrel
