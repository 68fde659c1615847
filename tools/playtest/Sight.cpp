/*
 * Collects points on a thing's running, solid colliders, and casts rays at them to find one that
 * the player can aim at. The constructor fills `_spots` once, and `SpotFrom` tries them in that
 * order, the middle of each shape before its outer points. Both use `Includes` to decide which
 * objects count as the thing.
 */
#include "playtest/Sight.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "player/interaction/InteractReceiver.h"

namespace quendrel {
namespace {

/// In half sizes from the middle of a shape.
const std::vector<Vec3> kOffsets{{0, 0, 0},   {0, 0.7, 0},  {0.7, 0, 0}, {-0.7, 0, 0},
                                 {0, 0, 0.7}, {0, 0, -0.7}, {0, -0.7, 0}};

LayerMask OpaqueLayers(Services& services) {
    static const DataNode kNames = DataNode::Parse("[Default, Interactable, Item, Money, Stain, Character]", __FILE__);
    LayerMask mask;
    for (const DataNode& name : kNames.Items()) mask = mask | LayerMask::Of(services.Use<Layers>().Named(name));
    return mask;
}

}  // namespace

Sight::Sight(const SceneObject& thing) : _thing(thing), _opaque(OpaqueLayers(thing.GetServices())) {
    const bool hasOwnShape = static_cast<bool>(thing.Get<Collider>());
    for (const auto& collider : hasOwnShape ? thing.GetAll<Collider>() : thing.GetAllInChildren<Collider>()) {
        if (!collider->IsRunning() || collider->IsTrigger() || !Includes(&collider->Object())) continue;
        for (const Shape& shape : collider->Shapes()) {
            for (const Vec3& offset : kOffsets)
                _spots.push_back(shape.center + shape.rotation * (shape.halfSize * offset));
        }
    }
    // `Middle` reads the first spot, so there must be at least one.
    if (_spots.empty()) _spots.push_back(thing.Position());
}

std::optional<Vec3> Sight::SpotFrom(const Vec3& eye, float reach) const {
    for (const Vec3& spot : _spots) {
        const float distance = glm::distance(eye, spot);
        // The surface may be nearer than the spot, so a spot out of reach can still get a ray:
        // with a reach of 2, a spot at 3 passes if the ray meets the thing at 1.8.
        if (distance > 2.0f * reach) continue;
        const auto hit = _thing.GetServices().Use<Physics>().CastRay(eye, spot - eye, distance, _opaque);
        if (hit ? Includes(&hit->collider->Object()) && hit->distance <= reach : distance <= reach) return spot;
    }
    return std::nullopt;
}

bool Sight::Includes(const SceneObject* object) const {
    if (!object || object == &_thing) return object != nullptr;
    // Asked again at each parent, so whatever hangs below a part with its own use is left out as
    // well.
    const bool hasUseOfItsOwn = _thing.Get<InteractReceiver>() && object->Get<InteractReceiver>();
    return !hasUseOfItsOwn && Includes(object->Parent());
}

}  // namespace quendrel
