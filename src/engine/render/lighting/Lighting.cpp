/*
 * Keeps a lamp and its footprint on the lightmap for each light, so that a change of colour or
 * intensity needs no new rays. Follow takes outdated lights off the lightmap, traces new ones,
 * then brings each to its present radiance. Probe sums the same lamps for a single point.
 */
#include "engine/render/lighting/Lighting.h"

#include "engine/render/lighting/InParallel.h"

namespace quendrel {
namespace {

// The straight line that comes nearest to the clamped cosine.
constexpr float kMeanFacing = 0.28f;
constexpr float kFacingSlope = 0.5f;
constexpr float kNarrowestGround = 0.25f;

// Undoes the root that the lightmap takes when it develops a texel: 0.5 becomes 0.25.
Vec3 Linear(const Color& color) { return ToVec3(color) * ToVec3(color); }

}  // namespace

Lighting::Lighting(std::span<MeshFace> faces, std::vector<Occluder> occluders)
    : _occluders(std::move(occluders)), _lightmap(faces, _occluders) {
    for (const Occluder& occluder : _occluders) {
        if (occluder.Breadth() >= kNarrowestGround) _grounds.push_back(&occluder);
    }
}

void Lighting::Follow(std::span<Light* const> lights, const Color& ambient) {
    _ambient = Linear(ambient);
    _lightmap.SetAmbient(_ambient);

    const auto isOutdated = [](const Source& source) { return !source.light || !source.lamp.Matches(*source.light); };
    for (Source& source : _sources) {
        // Must come before the erasing: without its footprint, a light could no longer be
        // subtracted from the sum.
        if (isOutdated(source)) Shine(source, Vec3(0.0f));
    }
    std::erase_if(_sources, isOutdated);

    const std::size_t known = _sources.size();
    for (Light* light : lights) {
        const bool isKnown = std::ranges::any_of(_sources, [light](const Source& one) { return one.light == light; });
        if (!isKnown) _sources.push_back({light, Lamp(*light, _occluders), {}});
    }
    // The vector has stopped growing by now, and each call writes to its own source alone.
    InParallel(_sources.size() - known, [this, known](std::size_t index) {
        Source& source = _sources[known + index];
        source.footprint = _lightmap.Trace(source.lamp);
    });

    for (Source& source : _sources) {
        const Light& light = *source.light;
        Shine(source, light.IsRunning() ? Linear(light.color) * std::max(light.intensity, 0.0f) : Vec3(0.0f));
    }
}

void Lighting::Shine(Source& source, const Vec3& radiance) {
    if (radiance == source.radiance) return;
    // Just the difference goes in: from 1.0 to 0.4 adds -0.6.
    _lightmap.Add(source.footprint, radiance - source.radiance);
    source.radiance = radiance;
}

Mat4 Lighting::Probe(const Vec3& point) const {
    Mat4 probe(0.0f);
    probe[3] = Vec4(_ambient, 0.0f);
    for (const Source& source : _sources) {
        if (source.radiance == Vec3(0.0f)) continue;
        const Incidence light = source.lamp.At(point);
        // For direct light of 1, a normal towards the lamp gets 0.78, and one at right angles to
        // it 0.28.
        const Vec4 response{light.toLight * light.direct * kFacingSlope, light.direct * kMeanFacing + light.scattered};
        probe += glm::outerProduct(Vec4(source.radiance, 0.0f), response);
    }
    return probe;
}

std::optional<float> Lighting::GroundUnder(const Vec3& point, float reach) const {
    const Aabb plumb{point - kUp * reach, point};
    std::optional<float> ground;
    for (const Occluder* occluder : _grounds) {
        const Aabb& bounds = occluder->Bounds();
        // An empty optional is less than any number, so the first top that fits is taken, and then
        // higher ones.
        if (bounds.Overlaps(plumb) && bounds.max.y <= point.y && bounds.max.y > ground) ground = bounds.max.y;
    }
    return ground;
}

}  // namespace quendrel
