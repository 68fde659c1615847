/*
 * Casts a ray through the pointer each frame while the panel is active, and remembers whether it
 * met the back button. A later press uses that memory to decide whether the screen's interaction
 * ends. Ending it also clears the active flag and the memory, so an old hover cannot end the next
 * visit.
 */
#include "shop/world/PanelViewer.h"

#include <limits>

#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "shop/world/InteractableScreen.h"

namespace quendrel {

void PanelViewer::Describe(Schema<PanelViewer>& schema) {
    using Self = PanelViewer;
    schema.Field("_interactableScreen", &Self::_interactableScreen).Required();
    schema.Field("_useSecondaryInteractButtonAsBack", &Self::_useSecondaryInteractButtonAsBack);
    schema.Field("_backButton", &Self::_backButton)
        .Must("an object with a collider",
              [](const Ref<SceneObject>& button) { return !button || button->Get<Collider>(); });
    schema.Operation("SetPanelActive", &Self::SetPanelActive);
}

void PanelViewer::OnFrame() {
    if (!_isPanelActive || !_backButton) return;
    const ScreenRay ray = Camera::Main(GetServices())->RayThrough(Use<Input>().PointerPosition());
    const auto hit = Use<Physics>().CastRay(ray.origin, ray.direction, std::numeric_limits<float>::infinity());
    _hoveredObject = hit && _backButton == &hit->collider->Object() ? _backButton : nullptr;
}

void PanelViewer::Interact() {
    // With no back button set, both references are empty and compare equal, so the press ends the
    // visit.
    if (!_useSecondaryInteractButtonAsBack && _hoveredObject != _backButton) return;
    _interactableScreen->EndInteraction();
    _isPanelActive = false;
    _hoveredObject = nullptr;
}

}  // namespace quendrel
