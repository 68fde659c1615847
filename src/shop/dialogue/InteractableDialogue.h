#pragma once

#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/scene/EventList.h"
#include "player/interaction/InteractReceiver.h"

namespace quendrel {

class Player;
class VirtualCamera;

/// Everything around a conversation: takes the player over, starts it, notices its end and gives control back.
/// It stands on each character, and on the objects through which scripts speak; those need no `InteractReceiver`.
///
/// A request waits while the game is paused or another component's conversation has the player.
/// A second request to the same component replaces the first, and the two have one end.
class InteractableDialogue final : public Component, public IInteractable {
public:
    enum class TransitionMethod { LookAt, CameraDirector, Lock, None };

    static void Describe(Schema<InteractableDialogue>& schema);

    void Interact() override;
    void StartExternalDialogue(const std::string& dialogueName, bool dontResumeInteractTagOnDialogueEnd,
                               bool dontResumeControlWhenDialogueEnded);

    /// The last step of the transition: of an interaction, and of a start from code.
    void StartDialogue();
    void StartDialogue(const std::string& dialogueName);

    void OnConversationEnded();
    void SetInteractTagAndResumePlayerControl();

    void ChangeDialogueString(const std::string& dialogueName) { _dialogueName = dialogueName; }
    const std::string& GetDialogueName() const { return _dialogueName; }
    Ref<SceneObject> GetLookAtTransform() const { return _lookAtTransform; }
    void SetLookAtTransform(Ref<SceneObject> transform) { _lookAtTransform = transform; }
    void ChangeTransitionMethod(TransitionMethod transitionMethod) { _transitionMethod = transitionMethod; }

    /// True withholds the one or the other at the next end.
    void SetResumeControlAndInteractTag(bool control, bool interactTag);

    void PlayTalkAnimation();
    void PlayDialogueEventA() { _dialogueCustomEventA.Invoke(); }
    void PlayDialogueEventADoNotResumeControl();
    void SwapTalkingAnimation(const std::string& animName);

    bool isHavingConversation = false;

    /// Once for each conversation, after control has been given back as the flags allow.
    Event<InteractableDialogue&> OnDialogueEnded;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

    /// Without a title it is the stored conversation, as the player asked for it.
    void Request(std::optional<std::string> title);
    Routine Transition(std::optional<std::string> title);
    bool MustWait() const;
    void TakePlayerOver();
    void Finish();
    void CallOff();
    void EndPresentation();
    void ResumePlayerControl();
    void SetInteractTag(bool value);

    /// Whose conversation has the player, from its transition to its end event.
    static inline Ref<InteractableDialogue> _holder;

    std::string _dialogueName;
    Color _dialogueColor{0.0f, 0.0f, 0.0f, 0.0f};
    TransitionMethod _transitionMethod = TransitionMethod::LookAt;
    Ref<SceneObject> _lookAtTransform;
    float _lookAtSmoothSpeed = 0.1f;
    float _delayAfterConversationEndedIfUseCameraDirector = 0.9f;  ///< Unscaled seconds.
    Ref<VirtualCamera> _cameraDirectorVirtualCamera;
    EventList _dialogueCustomEventA;
    bool _waitsWhilePlayerIsBusy = false;  ///< For a conversation that may fall due while a screen is in use.

    Ref<Player> _player;
    bool _dontResumeControlWhenDialogueEnded = false;
    bool _dontResumeInteractTagOnDialogueEnd = false;
    RoutineHandle _transition;
    Tween _ending;
    Tween _tagReturn;
};

}  // namespace quendrel
