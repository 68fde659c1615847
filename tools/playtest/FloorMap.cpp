/*
 * Turns the colliders around a walker into a grid of entry costs, and searches that grid for the
 * cheapest way to a goal. The constructor sizes the grid and hands the shapes of solid colliders
 * to `Mark`, which raises the cost of the cells they crowd. `FindRoute` only reads the costs, so
 * one map can answer several searches. Colliders are read just once, so whatever has moved since
 * needs a new map.
 */
#include "playtest/FloorMap.h"

#include <algorithm>
#include <limits>
#include <queue>

#include "engine/physics/Body.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "player/interaction/InteractReceiver.h"

namespace quendrel {
namespace {

constexpr float kCell = 0.1f;
constexpr float kSurroundings = 7.0f;
constexpr float kLongestSide = 100.0f;
constexpr float kAnkle = 0.1f;  // What ends lower is floor, and what begins higher than the head is ceiling.
constexpr float kHead = 1.5f;
constexpr float kElbowRoom = 0.15f;

constexpr float kWall = std::numeric_limits<float>::infinity();
// Counted per cell, so one such cell weighs as much as 300 open ones, or 30 units of straight
// walking.
constexpr float kDoorCost = 300.0f;  // A door may open, so a route goes through one if it must.
constexpr float kBrushCost = 3.0f;

Vec2 Flat(const Vec3& point) { return {point.x, point.z}; }

}  // namespace

float GapBetween(Vec2 place, const Shape& shape) {
    // The place is lifted to the height of the shape's centre and turned into the shape's own
    // axes, where the half sizes apply directly. A box then gives 0 throughout its inside; other
    // kinds go below 0.
    const Vec3 local = glm::conjugate(shape.rotation) * (Vec3(place.x, shape.center.y, place.y) - shape.center);
    if (shape.kind == Shape::Kind::Box) return glm::length(glm::max(glm::abs(local) - shape.halfSize, 0.0f));
    return std::max(glm::length(Flat(local)) - shape.halfSize.x, std::abs(local.y) - shape.halfSize.y);
}

FloorMap::FloorMap(const SceneObject& walker, Vec2 target)
    : _start(Flat(walker.Position())), _radius(walker.Get<CapsuleCollider>()->Radius()) {
    // Bounds the grid, however far the target lies: with the walker at x = 0, a target at x = 500
    // counts as 100.
    target = glm::clamp(target, _start - kLongestSide, _start + kLongestSide);
    _corner = glm::floor(glm::min(_start, target) - kSurroundings);
    _size = Int2((glm::max(_start, target) + kSurroundings - _corner) / kCell);
    _costs.assign(static_cast<std::size_t>(_size.x) * static_cast<std::size_t>(_size.y), 1.0f);

    Services& services = walker.GetServices();
    const LayerMask solid = services.Use<Layers>().CollidingWith(walker.GetLayer());
    for (const auto& collider : services.Use<Scene>().Root().GetAllInChildren<Collider>()) {
        const SceneObject& object = collider->Object();
        if (!collider->IsRunning() || collider->IsTrigger() || &object == &walker) continue;
        if (!solid.Contains(object.GetLayer())) continue;
        const bool mayGiveWay = object.GetInParents<Body>() || object.GetInParents<InteractReceiver>();
        for (const Shape& shape : collider->Shapes()) Mark(shape, mayGiveWay);
    }
}

void FloorMap::Mark(const Shape& shape, bool mayGiveWay) {
    const Region bounds = shape.Bounds();
    if (bounds.max.y < kAnkle || bounds.min.y > kHead) return;

    const Int2 first = CellAt(Flat(bounds.min) - _radius - kElbowRoom);
    const Int2 last = CellAt(Flat(bounds.max) + _radius + kElbowRoom);
    for (int z = first.y; z <= last.y; ++z) {
        for (int x = first.x; x <= last.x; ++x) {
            float& cost = _costs[IndexOf({x, z})];
            if (cost == kWall) continue;
            const float gap = GapBetween(CentreOf({x, z}), shape);
            // With a radius of 0.3, a gap of 0.4 costs 3, and a gap of 0.2 costs 300 or makes a
            // wall. Taking the maximum makes the result independent of the order of the shapes.
            if (gap < _radius + kElbowRoom) cost = std::max(cost, kBrushCost);
            if (gap < _radius) cost = std::max(cost, mayGiveWay ? kDoorCost : kWall);
        }
    }
}

std::vector<Vec2> FloorMap::FindRoute(const std::function<bool(Vec2)>& isGoal) const {
    struct Visit {
        float cost;
        Int2 cell;
        Int2 from;

        // Reversed, because `std::priority_queue` hands out the largest first and the cheapest is
        // wanted.
        bool operator<(const Visit& other) const { return cost > other.cost; }
    };
    constexpr Int2 kNowhere(-1);
    std::vector<Int2> cameFrom(_costs.size(), kNowhere);
    std::vector<float> cheapest(_costs.size(), kWall);
    std::priority_queue<Visit> open;
    const Int2 start = CellAt(_start);
    open.push({0.0f, start, start});

    while (!open.empty()) {
        const Visit visit = open.top();
        open.pop();
        // A cell may be queued more than once. Its first visit is the cheapest, so later ones are
        // dropped. The start is its own predecessor, which marks it as visited too.
        if (cameFrom[IndexOf(visit.cell)] != kNowhere) continue;
        cameFrom[IndexOf(visit.cell)] = visit.from;

        if (isGoal(CentreOf(visit.cell))) {
            std::vector<Vec2> route{CentreOf(visit.cell)};
            for (Int2 cell = visit.from; cell != start; cell = cameFrom[IndexOf(cell)]) route.push_back(CentreOf(cell));
            std::ranges::reverse(route);
            return route;
        }
        for (const Int2 step : {Int2(1, 0), {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
            const Int2 next = glm::clamp(visit.cell + step, Int2(0), _size - 1);
            const float cost = visit.cost + glm::length(Vec2(step)) * _costs[IndexOf(next)];
            // Also keeps routes out of walls: an infinite cost is not below the infinity that
            // `cheapest` starts with.
            if (cost >= cheapest[IndexOf(next)]) continue;
            cheapest[IndexOf(next)] = cost;
            open.push({cost, next, visit.cell});
        }
    }
    return {};
}

Int2 FloorMap::CellAt(Vec2 point) const { return glm::clamp((point - _corner) / kCell, Vec2(0.0f), Vec2(_size - 1)); }

Vec2 FloorMap::CentreOf(Int2 cell) const { return _corner + (Vec2(cell) + 0.5f) * kCell; }

}  // namespace quendrel
