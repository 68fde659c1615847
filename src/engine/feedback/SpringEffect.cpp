#include "engine/feedback/SpringEffect.h"

#include "engine/data/Schema.h"

namespace quendrel {
namespace {

constexpr float kRestingSwing = 0.002f;

}  // namespace

void SpringEffect::Describe(Schema<SpringEffect>& schema) {
    schema.Field("target", &SpringEffect::_target);
    schema.Field("amount", &SpringEffect::_amount);
    schema.Field("frequency", &SpringEffect::_frequency).Within(0.1f, 60.0f);
    schema.Field("damping", &SpringEffect::_damping).Within(0.05f, 0.95f);
}

void SpringEffect::SetTarget(Ref<SceneObject> target) {
    Show(0.0f);
    _target = target;
}

// From rest, this speed carries it to a swing of exactly 1. Replacing the speed keeps quick repeats from piling up.
void SpringEffect::Play() {
    const float slope = _damping / std::sqrt(1.0f - _damping * _damping);
    _speed = glm::two_pi<float>() * _frequency * std::exp(slope * std::acos(_damping));
}

// The exact motion of a damped spring, so that no frame is too long for it.
void SpringEffect::OnAnimate() {
    if (_swing == 0.0f && _speed == 0.0f) return;
    const float seconds = DeltaTime();
    const float natural = glm::two_pi<float>() * _frequency;
    const float decay = natural * _damping;
    const float rate = natural * std::sqrt(1.0f - _damping * _damping);
    const float cosine = std::exp(-decay * seconds) * std::cos(rate * seconds);
    const float sine = std::exp(-decay * seconds) * std::sin(rate * seconds) / rate;

    const float swing = _swing * cosine + (_speed + decay * _swing) * sine;
    _speed = _speed * cosine - (decay * _speed + natural * natural * _swing) * sine;
    _swing = swing;
    if (std::hypot(_swing, _speed / natural) < kRestingSwing) _swing = _speed = 0.0f;
    Show(_swing);
}

void SpringEffect::OnDisable() {
    _swing = _speed = 0.0f;
    Show(0.0f);
}

void SpringEffect::Show(float swing) {
    if (swing != _shownSwing) Apply(Target(), _amount * std::exchange(_shownSwing, swing), _amount * swing);
}

}  // namespace quendrel
