#pragma once

#include <string>

#include "engine/data/Asset.h"
#include "player/interaction/InteractReceiver.h"

namespace quendrel {

class BlendSettings;
class PanelViewer;
class VirtualCamera;

/// A screen to step up to: it takes the player over and moves the view to its own camera until they back out.
class InteractableScreen final : public Component, public IInteractable {
public:
    static void Describe(Schema<InteractableScreen>& schema);

    void Interact() override;
    void EndInteraction();

private:
    void OnFrame() override;

    void InputManager_OnSecondaryInteractAction();

    void StartInteractionCheck();
    void EndingInteractionCheck();

    /// True once, on the first frame after a blend has been seen and is over.
    bool HasBlendFinished();
    void SetPanelSolid(bool isSolid) const;
    void StartViewing();
    void BecomeIdle();

    Ref<VirtualCamera> _screenCamera;
    Asset<BlendSettings> _blenderSettings;  ///< Blends and not cuts, unless the screen is instant to view.
    Ref<PanelViewer> _panelViewer;
    bool _isInstantToView = false;  ///< Backing out works at once, and not only after the blend.
    bool _shouldShowMouseCursor = false;
    std::string _stopViewingText = "Back";
    LocalizedString _localizedStopViewingText;  ///< Takes the place of the plain text, when set.

    bool _waitingForBlendToFinish = false;
    bool _isEndingInteraction = false;
    bool _isStartingInteraction = false;
    Ref<SceneObject> _spawnedControlPromptSceneObject;
};

}  // namespace quendrel
