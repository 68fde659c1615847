/*
 * Enters the crew's list when enabled and leaves it when disabled. New cameras go to the end, and
 * that order settles ties in priority.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/camera/CameraCrew.h"
#include "engine/data/Schema.h"

namespace quendrel {

void VirtualCamera::Describe(Schema<VirtualCamera>& schema) {
    schema.Field("priority", &VirtualCamera::priority);
    schema.Field("fieldOfView", &VirtualCamera::fieldOfView).Within(1.0f, 170.0f);
}

void VirtualCamera::OnEnable() { Use<CameraCrew>().cameras.emplace_back(this); }

void VirtualCamera::OnDisable() { std::erase(Use<CameraCrew>().cameras, this); }

}  // namespace quendrel
