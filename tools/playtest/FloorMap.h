#pragma once

#include <functional>
#include <vector>

#include "engine/physics/Shape.h"
#include "engine/scene/SceneObject.h"

namespace quendrel {

/// Measured level with the shape's centre; not above 0 inside it.
float GapBetween(Vec2 place, const Shape& shape);

/// Where a walker fits, on a grid over the floor, as the colliders stand at one moment. Points are (x, z).
class FloorMap {
public:
    /// Covers the walker, `target` and some rooms' worth around them.
    FloorMap(const SceneObject& walker, Vec2 target);

    /// From the walker to the nearest place that `isGoal` accepts; empty when it can reach none.
    std::vector<Vec2> FindRoute(const std::function<bool(Vec2)>& isGoal) const;

private:
    void Mark(const Shape& shape, bool mayGiveWay);

    Int2 CellAt(Vec2 point) const;
    Vec2 CentreOf(Int2 cell) const;
    std::size_t IndexOf(Int2 cell) const { return static_cast<std::size_t>(cell.y) * _size.x + cell.x; }

    Vec2 _start;
    float _radius;
    Vec2 _corner;
    Int2 _size;
    std::vector<float> _costs;  ///< Of entering each cell; infinite in a wall.
};

}  // namespace quendrel
