#include "player/items/DropClearance.h"

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"

namespace quendrel {
namespace {

constexpr int kMostPushes = 6;  // Each frees it from one surface, and a corner has three.
constexpr int kStepsBack = 8;
constexpr float kGap = 0.015f;  // Metres left between it and a surface, so that it is seen to stand apart from it.

using Colliders = std::vector<Ref<Collider>>;

Colliders ObstaclesFor(const Collider& collider, LayerMask layers) {
    Colliders obstacles = collider.Use<Scene>().Root().GetAllInChildren<Collider>();
    std::erase_if(obstacles, [&](const Ref<Collider>& other) {
        return &other->Object() == &collider.Object() || !other->IsEnabled() || other->IsTrigger() ||
               !layers.Contains(other->Object().GetLayer());
    });
    return obstacles;
}

/// False if it is wedged: the way out of one obstacle keeps leading into another.
bool PushOut(const Collider& collider, const Colliders& obstacles) {
    for (int push = 0; push < kMostPushes; ++push) {
        bool isFree = true;
        for (const Ref<Collider>& obstacle : obstacles) {
            const auto overlap = Physics::FindPenetration(collider, *obstacle);
            if (!overlap) continue;
            collider.Object().SetPosition(collider.Position() + overlap->direction * (overlap->distance + kGap));
            isFree = false;
        }
        if (isFree) return true;
    }
    return false;
}

bool IsInSight(const Collider& collider, const Vec3& eye, LayerMask layers) {
    const Vec3 line = collider.Shapes().front().center - eye;
    const auto hit = collider.Use<Physics>().CastRay(eye, line, glm::length(line), layers);
    return !hit || hit->collider == &collider;
}

}  // namespace

void MoveClearOfObstacles(SceneObject& dropped, const Vec3& eye, LayerMask obstacleLayers) {
    const auto collider = dropped.Get<Collider>();
    if (!collider || collider->Shapes().empty()) return;
    const Colliders obstacles = ObstaclesFor(*collider, obstacleLayers);

    // The last place tried is the player's own, where there is always room.
    const Vec3 wanted = dropped.Position();
    for (int step = 0; step <= kStepsBack; ++step) {
        dropped.SetPosition(Lerp(wanted, eye, static_cast<float>(step) / kStepsBack));
        if (PushOut(*collider, obstacles) && IsInSight(*collider, eye, obstacleLayers)) return;
    }
}

}  // namespace quendrel
