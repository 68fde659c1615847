/*
 * Keeps the animator enabled only while its speed is not zero, and otherwise fades both offsets
 * towards zero.
 */
#include "player/camera/CameraRootAnimations.h"

#include "engine/animation/Animator.h"
#include "engine/data/Schema.h"
#include "player/util/GameUtils.h"

namespace quendrel {

void CameraRootAnimations::Describe(Schema<CameraRootAnimations>& schema) {
    using Self = CameraRootAnimations;
    schema.Needs<Animator>();
    schema.Field("camPosAnim", &Self::camPosAnim);
    schema.Field("camAngleAnim", &Self::camAngleAnim);
    schema.Field("revertSpeed", &Self::revertSpeed);
}

void CameraRootAnimations::OnCreate() { animator = Get<Animator>(); }

void CameraRootAnimations::OnFrame() {
    const bool isPlaying = !GameUtils::IsZero(animator->speed);
    animator->SetEnabled(isPlaying);
    if (isPlaying) return;
    // Each frame removes a share of what is left: at a revert speed of 1, a frame of 0.1 seconds
    // takes an offset of 1 to 0.9.
    camPosAnim = Lerp(camPosAnim, Vec3(0.0f), revertSpeed * DeltaTime());
    camAngleAnim = Lerp(camAngleAnim, Vec3(0.0f), revertSpeed * DeltaTime());
}

}  // namespace quendrel
