#pragma once

#include "engine/scene/Component.h"

namespace quendrel {

/// Two leaves that slide along world Z, and meet at Z = 0.
class AutomaticSlidingDoor final : public Component {
public:
    static void Describe(Schema<AutomaticSlidingDoor>& schema);

    /// From wherever the leaves are now.
    void OpenDoor();
    void CloseDoor();

private:
    Tween Slide(SceneObject& leaf, float z);

    Ref<SceneObject> _leftDoor;
    Ref<SceneObject> _rightDoor;
    float _openTime = 1.0f;  ///< Scaled seconds.
    float _offset = 1.0f;    ///< Metres that a leaf travels, and how far from Z = 0 its origin lies when closed.
};

}  // namespace quendrel
