#pragma once

#include "engine/scene/Component.h"

namespace quendrel {

class InteractableScreen;

/// A screen's panel. It decides whether a press of the secondary button ends the visit.
class PanelViewer final : public Component {
public:
    static void Describe(Schema<PanelViewer>& schema);

    /// While active it follows the pointer.
    void SetPanelActive(bool isActive) { _isPanelActive = isActive; }
    void Interact();

private:
    void OnFrame() override;

    Ref<InteractableScreen> _interactableScreen;
    bool _useSecondaryInteractButtonAsBack = false;  ///< Wherever the pointer is.
    Ref<SceneObject> _backButton;                    ///< Otherwise the pointer must be over this, if it is set.

    bool _isPanelActive = false;
    Ref<SceneObject> _hoveredObject;
};

}  // namespace quendrel
