/*
 * Casts a ray from the main camera for each pointer press of the frame, and tells the listeners on
 * the object it hits first.
 */
#include "engine/physics/IPressListener.h"

#include "engine/input/Input.h"
#include "engine/physics/Listeners.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace quendrel {

void ReportPresses(Services& services) {
    for (const PointerEvent& event : services.Use<Input>().PointerEvents()) {
        if (event.phase != PointerPhase::Down) continue;
        const Ref<Camera> camera = Camera::Main(services);
        // Without a camera no press can be placed, so the remaining ones are dropped.
        if (!camera) return;
        const ScreenRay ray = camera->RayThrough(event.position);
        // CastRay passes through triggers, so they neither receive presses nor block them.
        if (const auto hit = services.Use<Physics>().CastRay(ray.origin, ray.direction, camera->farPlane)) {
            TellListeners(hit->collider->Object(), &IPressListener::OnPointerPressed);
        }
    }
}

}  // namespace quendrel
