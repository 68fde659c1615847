/*
 * Picks the switched-on camera with the highest priority and hands it to the running director, or
 * null if there is none.
 */
#include "engine/camera/CameraCrew.h"

namespace quendrel {

void CameraCrew::Step() {
    if (!director || !director->IsRunning()) return;
    VirtualCamera* best = nullptr;
    for (const Ref<VirtualCamera>& camera : cameras) {
        if (!best || camera->priority >= best->priority) best = camera.Get();
    }
    Guarded(*director, [this, best] { director->Direct(best); });
}

}  // namespace quendrel
