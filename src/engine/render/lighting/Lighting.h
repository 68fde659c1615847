#pragma once

#include <optional>
#include <vector>

#include "engine/render/lighting/Lightmap.h"

namespace quendrel {

/// Lights the scenery through its lightmap, and whatever moves among it by the same lamps and shadows.
class Lighting {
public:
    /// Gives each face its place in the lightmap.
    Lighting(std::span<MeshFace> faces, std::vector<Occluder> occluders);

    /// Catches up with the lights that run.
    void Follow(std::span<Light* const> lights, const Color& ambient);

    /// Takes a normal, with 1 as its fourth number, to the linear light on a surface at `point`.
    Mat4 Probe(const Vec3& point) const;

    /// The top of the scenery under `point`, if it is within `reach` metres.
    std::optional<float> GroundUnder(const Vec3& point, float reach) const;

    const Texture& LightmapPicture() const { return _lightmap.Picture(); }

private:
    struct Source {
        Ref<Light> light;
        Lamp lamp;
        Lightmap::Footprint footprint;
        Vec3 radiance{0.0f};  ///< As the lightmap has it.
    };

    void Shine(Source& source, const Vec3& radiance);

    std::vector<Occluder> _occluders;
    std::vector<const Occluder*> _grounds;
    Lightmap _lightmap;
    std::vector<Source> _sources;  ///< A light that is switched off keeps its own, to come on again at once.
    Vec3 _ambient{0.0f};
};

}  // namespace quendrel
