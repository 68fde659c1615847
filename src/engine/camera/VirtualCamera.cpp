#include "engine/camera/VirtualCamera.h"

#include "engine/camera/CameraCrew.h"
#include "engine/data/Schema.h"

namespace quendrel {

void VirtualCamera::Describe(Schema<VirtualCamera>& schema) {
    schema.Field("priority", &VirtualCamera::Priority);
    schema.Field("fieldOfView", &VirtualCamera::FieldOfView).Within(1.0f, 170.0f);
}

void VirtualCamera::OnEnable() { Use<CameraCrew>().Cameras.emplace_back(this); }

void VirtualCamera::OnDisable() { std::erase(Use<CameraCrew>().Cameras, this); }

}  // namespace quendrel
