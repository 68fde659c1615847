#pragma once

#include "engine/feedback/FeedbackEffect.h"

namespace quendrel {

/// Kicks something about an object, which swings to and fro and comes to rest as it was.
class SpringEffect : public FeedbackEffect {
public:
    static void Describe(Schema<SpringEffect>& schema);

    /// Without one it moves its own object. It may be set after `Play`, and the swing goes over to it.
    void SetTarget(Ref<SceneObject> target);
    SceneObject& Target() const { return _target ? *_target : Object(); }

    void Play() override;

protected:
    explicit SpringEffect(const Vec3& amount) : _amount(amount) {}

private:
    /// Replaces the offset that `target` has now, `from`, by `to`.
    virtual void Apply(SceneObject& target, const Vec3& from, const Vec3& to) = 0;

    void OnAnimate() override;
    void OnDisable() override;

    void Show(float swing);

    Ref<SceneObject> _target;
    Vec3 _amount;             ///< The offset at the height of the first swing.
    float _frequency = 5.0f;  ///< Swings a second.
    float _damping = 0.35f;   ///< Near 0 it rings on; near 1 it hardly swings back.

    float _swing = 0.0f;  ///< In units of `_amount`.
    float _speed = 0.0f;
    float _shownSwing = 0.0f;
};

}  // namespace quendrel
