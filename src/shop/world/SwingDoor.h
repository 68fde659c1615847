#pragma once

#include "engine/scene/EventList.h"
#include "player/interaction/InteractReceiver.h"

namespace quendrel {

/// What every door on a hinge shares: it swings when used, swaps its prompts, and cannot be used until it rests.
class SwingDoor : public Component, public IInteractable {
public:
    enum class DoorState { Closed, Opening, Opened, Closing, Working };

    static void Describe(Schema<SwingDoor>& schema);

    void Interact() override;
    void OpenDoor() { Swing(DoorState::Opening); }
    void CloseDoor() { Swing(DoorState::Closing); }
    virtual void OpenCloseDoorDone();

    DoorState GetDoorState() const { return _currentDoorState; }

protected:
    struct SwingTarget {
        SceneObject& pivot;
        Vec3 worldAngles;
    };

    void OnStart() override { _interactReceiver = Get<InteractReceiver>(); }
    void OnLateFrame() override;

    /// To the player whom the swing would run into: it turns back.
    virtual void YieldTo(const SceneObject& player);

    /// Tells the player, where the door has a text for it, that it did not swing for them standing in its way.
    void SayWhy() const;

    bool _debug = false;
    std::string _openPromptText = "Door";
    std::string _closePromptText = "Door";
    std::string _openControlHintText = "Open Door";
    std::string _closeControlHintText = "Close Door";
    float _doorOpenedAngle = 80.0f;  ///< Degrees.
    EventList _eventList;            ///< Invoked as each swing begins.

    DoorState _currentDoorState = DoorState::Closed;
    Ref<InteractReceiver> _interactReceiver;
    Tween _closingTween;
    bool _isTurningBack = false;  ///< While a swing that has given way plans the way back.
    LocalizedString _inTheWayText;

private:
    virtual SwingTarget PlanSwing(bool isOpening) = 0;
    virtual void PlaySwingSound(bool /*isOpening*/) {}
    virtual void SetPassable(bool isPassable);

    void Swing(DoorState way);
    void SwapPrompts(bool isOpen);

    std::string _interactableTag{kInteractableTag};
    bool _disableColliderWhenInteracting = false;
    bool _useLocalizedInteractPromptString = false;
    LocalizedString _localizedOpenPromptText;
    LocalizedString _localizedClosePromptText;
    bool _useLocalizedControlPromptString = false;
    LocalizedString _localizedOpenControlHintText;
    LocalizedString _localizedCloseControlHintText;
    float _timeToOpenCloseDoor = 1.0f;  ///< Scaled seconds.

    void StartSwing();
    bool KeepsClearOfThePlayer();
    void TurnBack();

    Tween _swing;
    bool _isSwingOpening = false;
    bool _hasGivenWay = false;  ///< And not moved since.
    bool _isWaiting = false;
    Ref<SceneObject> _swingPivot;
    Quat _swingTarget = kNoRotation;
    Quat _clearRotation = kNoRotation;  ///< Of the pivot, where the leaf last kept clear of the player.
};

}  // namespace quendrel
