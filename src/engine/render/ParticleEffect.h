#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Drawable.h"

namespace quendrel {

/// Drops that fly from its object and fall: a stream while it plays, and a burst when it starts to.
class ParticleEffect final : public Drawable {
public:
    static void Describe(Schema<ParticleEffect>& schema);

    void Play();

    /// The drops that are under way fly on.
    void Stop() { _isPlaying = false; }
    bool IsPlaying() const { return _isPlaying; }

    const Mesh* MeshToDraw(const Vec3& eye) override;
    Mat4 MeshToWorld() const override { return Mat4(1.0f); }

    Color color;

private:
    struct Drop {
        Vec3 position;
        Vec3 velocity;
        float age;
    };

    void OnStart() override;
    void OnLateFrame() override;
    void Emit(float age);
    void Advance(Drop& drop, float seconds) const;

    bool _playOnStart = false;
    float _rate = 0.0f;  ///< Drops a second.
    int _burst = 0;
    float _lifetime = 0.5f;  ///< Seconds.
    Vec3 _velocity{0.0f};    ///< In the object's space.
    float _spread = 0.0f;    ///< The most that chance adds to the velocity along each axis.
    float _gravity = 9.81f;
    float _size = 0.01f;    ///< Metres across.
    float _stretch = 0.0f;  ///< A drop is as long as its flight of this many seconds.
    float _glow = 0.0f;

    bool _isPlaying = false;
    float _untilNextDrop = 0.0f;
    std::vector<Drop> _drops;
    Random _random{1};
    Mesh _mesh;
};

}  // namespace quendrel
