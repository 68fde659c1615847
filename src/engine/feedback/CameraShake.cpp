/*
 * Hands the component itself, which is a `Shake`, to the camera director on `Play`, so the
 * described fields are the shake's settings; without a director nothing happens.
 */
#include "engine/feedback/CameraShake.h"

#include "engine/camera/CameraCrew.h"
#include "engine/data/Schema.h"

namespace quendrel {

void CameraShake::Describe(Schema<CameraShake>& schema) {
    schema.Field("seconds", &CameraShake::seconds).Positive();
    schema.Field("degrees", &CameraShake::degrees);
    schema.Field("frequency", &CameraShake::frequency).Positive();
}

void CameraShake::Play() {
    if (const Ref<CameraDirector> director = Use<CameraCrew>().director) director->StartShake(*this);
}

}  // namespace quendrel
