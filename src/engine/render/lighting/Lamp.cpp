/*
 * Works out what a light of intensity 1 brings to a point past the scenery that shades it. The
 * constructor keeps the occluders in range, FindOccluders narrows them down for a box, and At
 * tests what is left one by one. The lists point into the vector given to the constructor, which
 * must therefore outlive the lamp and stay as it is.
 */
#include "engine/render/lighting/Lamp.h"

#include <algorithm>

namespace quendrel {
namespace {

// Softer than the inverse square close by, so that a ceiling does not burn out around its lamps.
constexpr float kFalloffGain = 4.0f;
constexpr float kFalloffSoftening = 2.0f;  // m²
constexpr float kScatteredShare = 0.2f;
constexpr float kConeEdgeShare = 0.6f;
constexpr float kNarrowestShadow = 0.07f;
constexpr float kLargeBreadth = 0.5f;
constexpr float kPenumbraMargin = 0.15f;
constexpr float kUnnoticedMove = 0.08f;
constexpr float kUnnoticedTurnCosine = 0.999f;
constexpr float kFullCircle = 360.0f;

}  // namespace

Lamp::Lamp(const Light& light, const std::vector<Occluder>& scenery)
    : _position(light.Position()),
      _forward(light.Object().Forward()),
      _range(light.range),
      _cone(light.cone),
      _edgeCosine(std::cos(glm::radians(light.cone * 0.5f))) {
    for (const Occluder& occluder : scenery) {
        // A lamp inside its own fitting would otherwise be shaded by it on every side.
        if (occluder.Breadth() < kNarrowestShadow || !Reaches(occluder.Bounds()) || occluder.Holds(_position)) continue;
        _near.push_back(&occluder);
    }
    // At counts on walls coming first, and `_large` takes over this order.
    std::ranges::stable_sort(_near, std::greater(), &Occluder::IsWall);
    std::ranges::copy_if(_near, std::back_inserter(_large),
                         [](const Occluder* one) { return one->IsWall() || one->Breadth() >= kLargeBreadth; });
}

bool Lamp::Matches(const Light& light) const {
    // Range and cone must be equal, but 8 cm of movement or about 2.5 degrees of turning passes. A
    // full circle has no direction to compare.
    return light.range == _range && light.cone == _cone &&
           glm::distance(light.Position(), _position) < kUnnoticedMove &&
           (_cone >= kFullCircle || glm::dot(light.Object().Forward(), _forward) > kUnnoticedTurnCosine);
}

void Lamp::FindOccluders(const Aabb& bounds, std::vector<const Occluder*>& found) const {
    Aabb between = bounds;
    between.Add(_position);
    between = between.Grown(kPenumbraMargin);
    const Vec3 toLight = _position - bounds.Center();
    // Keeps the division below from zero when the lamp is in the middle of the box.
    const float squaredDistance = std::max(SquaredLength(toLight), kUnnoticedMove);
    const float width = glm::length(bounds.HalfSize()) + kPenumbraMargin;

    found.clear();
    for (const Occluder* occluder : _near) {
        if (!between.Overlaps(occluder->Bounds())) continue;
        const Vec3 offset = occluder->Bounds().Center() - bounds.Center();
        const float along = Clamp01(glm::dot(offset, toLight) / squaredDistance);
        // Compares spheres around both boxes, at the point of the line to the lamp that is nearest
        // to the occluder.
        if (glm::distance(offset, toLight * along) < width + glm::length(occluder->Bounds().HalfSize())) {
            found.push_back(occluder);
        }
    }
}

Incidence Lamp::At(const Vec3& point, Occluders occluders) const {
    const Vec3 toLight = _position - point;
    const float squaredDistance = SquaredLength(toLight);
    const float fade = 1.0f - squaredDistance / (_range * _range);
    // Written so that NaN, from a range and distance of zero, also ends here. Zero distance would
    // leave no direction to divide out.
    if (!(fade > 0.0f) || squaredDistance == 0.0f) return {};

    const float distance = std::sqrt(squaredDistance);
    const Aabb between = Aabb{glm::min(point, _position), glm::max(point, _position)}.Grown(kPenumbraMargin);
    float pastWalls = 1.0f;
    float pastAll = 1.0f;
    for (const Occluder* occluder : occluders) {
        if (!between.Overlaps(occluder->Bounds())) continue;
        pastAll = std::min(pastAll, occluder->Clearance(point, toLight, distance));
        // With walls first, `pastAll` holds nothing but their shade here, so furniture dims the
        // direct light and not the scattered.
        if (occluder->IsWall()) pastWalls = pastAll;
        if (pastAll == 0.0f) break;
    }

    const Vec3 direction = toLight / distance;
    float strength = kFalloffGain * fade * fade / (kFalloffSoftening + squaredDistance);
    float scattered = strength * kScatteredShare * pastWalls;
    if (_cone < kFullCircle) {
        const float coneShare = (1.0f - _edgeCosine) * 0.5f;
        // A cone of 90 degrees has an edge cosine of 0.71, and reaches full strength at 0.88, some
        // 28 degrees off its axis.
        strength *= Clamp01((-glm::dot(direction, _forward) - _edgeCosine) / ((1.0f - _edgeCosine) * kConeEdgeShare));
        // `coneShare` is the part of a sphere that the cone covers: 0.15 for 90 degrees, which
        // leaves 0.38 of the scattered light.
        scattered *= std::sqrt(coneShare);
    }
    return {direction, strength * pastAll, scattered};
}

}  // namespace quendrel
