#pragma once

#include "engine/data/Asset.h"
#include "engine/localization/LocalizedString.h"
#include "engine/scene/Component.h"
#include "player/interaction/IInteractable.h"

namespace quendrel {

class AudioClip;
class CanvasGroup;
class TaskSO;
class UiText;

/// The way out: the fade, a door in the dark, a last line, and the main menu with its thank-you note.
class InteractableEndShift final : public Component, public IInteractable {
public:
    static void Describe(Schema<InteractableEndShift>& schema);

    void Interact() override;
    bool GetAnyInteractableAction() override;

    void EndShift();

private:
    void OnFadeComplete();

    Asset<TaskSO> _endShiftTask;
    Asset<AudioClip> _endShiftDoorSound;
    Ref<CanvasGroup> _levelCanvasGroup;
    Ref<UiText> _endShiftText;
    LocalizedString _stillHoldingMopText;
};

}  // namespace quendrel
