#pragma once

#include <string>

#include "player/interaction/InteractReceiver.h"

namespace quendrel {

class CameraLook;
class EyeClearance;
class PlayerUI;

/// Selects what lies under the crosshair, keeps the HUD's prompts in step with it, and passes presses on to it.
class PlayerInteractor final : public Component {
public:
    static void Describe(Schema<PlayerInteractor>& schema);

    Ref<SceneObject> GetSelectedInteractable() const { return _selectedInteractable; }

    /// Drops the selection without unhovering it, and selects nothing until enabled again.
    void DisableInteractable();
    void EnableInteractable() { _isInteractDisabled = false; }
    void DisableInteractableBriefly(float timeBeforeCanInteractAgain);

    /// Prompts are worked out only when the selection changes. This makes the next frame select afresh.
    void ResetInteractable();

    /// Selects nothing there until the player has turned or walked with the crosshair off it.
    void PassOverUntilLookedAway(const SceneObject& thing) { _passedOver = thing; }

private:
    void OnStart() override;
    void OnFrame() override;

    void OnAddInteractionBlocker(int count);
    void UpdateSelectedInteractable();
    void SendInteractRequestToSelectedInteractable() const;

    /// What is seen under the crosshair, within reach, whether it can be used or not.
    Ref<SceneObject> PointedAt() const;
    bool HasPlayerLookedAround() const;
    Ref<InteractReceiver> SelectedReceiver() const;
    void Select(SceneObject& candidate);
    void Deselect();
    void HidePrompts();

    std::string _interactableTag{kInteractableTag};
    LayerMask _interactLayerMask;
    LayerMask _blockLayerMask;       ///< What hides the things behind it.
    float _interactDistance = 1.5f;  ///< Metres.

    Ref<CameraLook> _cameraLook;
    Ref<SceneObject> _cameraTransform;
    Ref<PlayerUI> _playerUI;
    Ref<EyeClearance> _eyeClearance;
    Ref<SceneObject> _selectedInteractable;
    Ref<const SceneObject> _passedOver;
    bool _isInteractDisabled = false;
    bool _arePromptsUp = false;  ///< They outlast a selection that is reset or destroyed, until the next update.
};

}  // namespace quendrel
