#include "engine/camera/CameraCrew.h"


namespace quendrel {

void CameraCrew::Step() {
    if (!Director || !Director->IsRunning()) return;
    VirtualCamera* best = nullptr;
    for (const Ref<VirtualCamera>& camera : Cameras) {
        if (!best || camera->Priority >= best->Priority) best = camera.Get();
    }
    Guarded(*Director, [this, best] { Director->Direct(best); });
}

}  // namespace quendrel
