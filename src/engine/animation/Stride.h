#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/EventList.h"

namespace quendrel {

/// Keeps the `Animator` beside it in step with how fast the object really moves, so that feet do not slide.
class Stride final : public Component {
public:
    static void Describe(Schema<Stride>& schema);

private:
    void OnStart() override;
    void OnLateFrame() override;

    float _animatedSpeed = 1.2f;  ///< Metres a second that the walk was made for.
    std::string _walkingBool;     ///< Set while the object moves, for a character whose own code does not.
    EventList _onStep;            ///< Invoked as each foot lands: twice in each round of the walk.

    Ref<Animator> _animator;
    Vec3 _lastPosition{0.0f};
    float _speed = 0.0f;
    int _steps = 0;
};

}  // namespace quendrel
