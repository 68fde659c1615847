/*
 * Slides two door leaves apart and together along world Z. Opening is relative to where each leaf
 * stands, while closing goes to fixed places.
 */
#include "shop/world/AutomaticSlidingDoor.h"

#include "engine/data/Schema.h"

namespace quendrel {

void AutomaticSlidingDoor::Describe(Schema<AutomaticSlidingDoor>& schema) {
    using Self = AutomaticSlidingDoor;
    schema.Field("_leftDoor", &Self::_leftDoor).Required();
    schema.Field("_rightDoor", &Self::_rightDoor).Required();
    schema.Field("_openTime", &Self::_openTime);
    schema.Field("_offset", &Self::_offset);
    schema.Operation("OpenDoor", &Self::OpenDoor);
    schema.Operation("CloseDoor", &Self::CloseDoor);
}

void AutomaticSlidingDoor::OpenDoor() {
    // With an offset of 1, closed leaves at 1 and -1 open to 2 and -2, and CloseDoor brings them
    // back to 1 and -1.
    Slide(*_leftDoor, _leftDoor->Position().z + _offset).SetEase(Ease::InOutSine);
    Slide(*_rightDoor, _rightDoor->Position().z - _offset).SetEase(Ease::InOutSine);
}

void AutomaticSlidingDoor::CloseDoor() {
    Slide(*_leftDoor, _offset);
    Slide(*_rightDoor, -_offset);
}

Tween AutomaticSlidingDoor::Slide(SceneObject& leaf, float z) {
    const Vec3 from = leaf.Position();
    return TweenPosition(leaf, {from.x, from.y, z}, _openTime);
}

}  // namespace quendrel
