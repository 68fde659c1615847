#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/lighting/Lamp.h"

namespace quendrel {

/// The light on every face of the scenery, in one picture. It is a sum, so a light that changes costs one pass
/// over the texels that it reaches, and no rays.
class Lightmap {
public:
    /// A texel of full brightness stands for this many times a surface's own colour.
    static constexpr float kRange = 2.0f;

    /// What a lamp of intensity 1 adds to one texel.
    struct Share {
        std::uint32_t sample;
        float weight;
    };
    using Footprint = std::vector<Share>;

    /// Gives each face its place in the picture.
    Lightmap(std::span<MeshFace> faces, const std::vector<Occluder>& occluders);

    Footprint Trace(const Lamp& lamp) const;

    /// Radiance is linear, and negative to take light away.
    void Add(const Footprint& footprint, const Vec3& radiance);
    void SetAmbient(const Vec3& radiance);

    const Texture& Picture() const { return *_picture; }

private:
    struct Sample {
        Vec3 position;
        Vec3 normal;
    };

    struct Texel {
        Vec3 radiance;
        float openness;
        glm::u16vec2 pixel;
    };

    /// Samples that lie close together, and so have the same occluders to consider.
    struct Cluster {
        Aabb bounds;
        std::uint32_t begin;
        std::uint32_t end;
    };

    void AddSamples(const MeshFace& face, Int2 origin, Int2 size);
    void AddToClusters(const Aabb& bounds);
    void FindOpenness(const Cluster& cluster, const std::vector<Occluder>& occluders);
    void Develop(const Texel& texel);

    std::vector<Sample> _samples;
    std::vector<Texel> _texels;  ///< One for each sample.
    std::vector<Cluster> _clusters;
    Vec3 _ambient{-1.0f};
    std::unique_ptr<Texture> _picture;
};

}  // namespace quendrel
