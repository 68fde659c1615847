#include "shop/npc/TurnToFace.h"

namespace quendrel {
namespace {

constexpr float kTurnRate = 6.0f;  // The share of the remaining turn, per second.
constexpr float kToleranceDegrees = 1.0f;

}  // namespace

bool TurnToFace(SceneObject& character, const Vec3& point, float seconds) {
    const Vec3 direction = Normalized(point - character.Position());
    const Quat target = LookRotation({direction.x, 0.0f, direction.z});
    character.SetRotation(Slerp(character.Rotation(), target, kTurnRate * seconds));
    return AngleBetween(target, character.Rotation()) <= kToleranceDegrees;
}

}  // namespace quendrel
