/*
 * Waits briefly, then eases an object to the position of a second one; only the position is
 * tweened.
 */
#include "shell/widgets/TrailerScript.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/data/Schema.h"

namespace quendrel {
namespace {

constexpr float kDelaySeconds = 0.254f;

}  // namespace

void TrailerScript::Describe(Schema<TrailerScript>& schema) {
    schema.Field("_cameraDirectorCamera", &TrailerScript::_cameraDirectorCamera);
    schema.Field("_cameraTransform", &TrailerScript::_cameraTransform).Required();
    schema.Field("_cameraMoveTo", &TrailerScript::_cameraMoveTo).Required();
    schema.Field("_duration", &TrailerScript::_duration);
}

Routine TrailerScript::Glide() {
    co_await Seconds(kDelaySeconds);
    // The destination is read after the delay, not at start. With the default duration, the glide
    // ends about 7.25 seconds in.
    TweenPosition(*_cameraTransform, _cameraMoveTo->Position(), _duration).SetEase(Ease::InOutSine);
}

}  // namespace quendrel
