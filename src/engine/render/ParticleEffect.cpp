/*
 * Moves drops through world space, which is why the mesh needs no transform and drops do not
 * follow their object once they have left. Play releases the burst at once; after that each late
 * frame ages the drops, adds those due from the stream and removes the expired. Drawing rebuilds
 * the mesh from the living drops as quads turned towards the eye.
 */
#include "engine/render/ParticleEffect.h"

#include "engine/data/Schema.h"

namespace quendrel {
namespace {

constexpr int kMostDrops = 1000;

}  // namespace

void ParticleEffect::Describe(Schema<ParticleEffect>& schema) {
    schema.Field("playOnStart", &ParticleEffect::_playOnStart);
    schema.Field("rate", &ParticleEffect::_rate).Within(0.0f, kMostDrops);
    schema.Field("burst", &ParticleEffect::_burst).Within(0, kMostDrops);
    schema.Field("lifetime", &ParticleEffect::_lifetime).Within(0.01f, 10.0f);
    schema.Field("velocity", &ParticleEffect::_velocity);
    schema.Field("spread", &ParticleEffect::_spread);
    schema.Field("gravity", &ParticleEffect::_gravity);
    schema.Field("size", &ParticleEffect::_size).Positive();
    schema.Field("stretch", &ParticleEffect::_stretch);
    schema.Field("color", &ParticleEffect::color);
    schema.Field("glow", &ParticleEffect::_glow).Within(0.0f, 1.0f);
    schema.Operation("Play", &ParticleEffect::Play);
    schema.Operation("Stop", &ParticleEffect::Stop);
}

void ParticleEffect::OnStart() {
    if (_playOnStart) Play();
}

void ParticleEffect::Play() {
    _isPlaying = true;
    // The first drop of the stream is due at once, and comes with the next late frame.
    _untilNextDrop = 0.0f;
    for (int drop = 0; drop < _burst; ++drop) Emit(0.0f);
}

void ParticleEffect::OnLateFrame() {
    if (!_isPlaying && _drops.empty()) return;
    const float seconds = DeltaTime();
    // Before the new drops are added, because Emit has already moved those by their own age.
    for (Drop& drop : _drops) Advance(drop, seconds);
    // A rate of 0 would divide by zero below. At 100 drops a second, a frame of 0.025 s starting
    // from 0 emits drops aged 0.025, 0.015 and 0.005, and leaves 0.005 to wait.
    if (_isPlaying && _rate > 0.0f) {
        // Each drop is as old as it would be by now, so that a stream is even at any frame rate.
        for (_untilNextDrop -= seconds; _untilNextDrop <= 0.0f; _untilNextDrop += 1.0f / _rate) Emit(-_untilNextDrop);
    }
    // Comes last, so that drops which a long frame made too old from the start go as well.
    std::erase_if(_drops, [this](const Drop& drop) { return drop.age >= _lifetime; });
}

void ParticleEffect::Emit(float age) {
    const Vec3 chance{_random.Range(-1.0f, 1.0f), _random.Range(-1.0f, 1.0f), _random.Range(-1.0f, 1.0f)};
    // The velocity turns with the object, while chance is added along the world's axes.
    _drops.push_back({Position(), Rotation() * _velocity + chance * _spread, 0.0f});
    Advance(_drops.back(), age);
}

void ParticleEffect::Advance(Drop& drop, float seconds) const {
    // Half of the gained speed gives the exact path under steady gravity, however the time is
    // divided: from rest, 0.1 s at 9.81 is a fall of 0.049 in one step or in ten.
    const Vec3 gained = -kUp * _gravity * seconds;
    drop.position += (drop.velocity + gained * 0.5f) * seconds;
    drop.velocity += gained;
    drop.age += seconds;
}

const Mesh* ParticleEffect::MeshToDraw(const Vec3& eye) {
    if (_drops.empty()) return nullptr;
    _mesh.Clear();
    for (const Drop& drop : _drops) {
        const Vec3 toEye = Normalized(eye - drop.position);
        // A drop at rest has no direction, and the cross product below would be zero.
        const Vec3 heading = SquaredLength(drop.velocity) > 0.0f ? drop.velocity : kUp;
        const Vec3 right = Normalized(glm::cross(toEye, heading)) * (_size * 0.5f);
        // The part of the heading that the eye sees from the side, as long as `right` because
        // `toEye` has length 1.
        const Vec3 ahead = glm::cross(right, toEye);
        const Vec3 head = drop.position + ahead;
        // Limited by age, so that a young drop's streak does not reach back beyond where it began.
        const Vec3 tail = drop.position - ahead - drop.velocity * std::min(_stretch, drop.age);
        const auto corner = [&](const Vec3& position, const Vec3& side) {
            // Leaning the normals outwards to each side lets light vary across the flat quad.
            return MeshVertex{position + side, Normalized(toEye + kUp + Normalized(side)), {}, Pixel(255), _glow};
        };
        _mesh.Add(nullptr, Blend::Transparent,
                  {corner(head, -right), corner(head, right), corner(tail, right), corner(tail, -right)});
    }
    _appearance.tint = color;
    return &_mesh;
}

}  // namespace quendrel
