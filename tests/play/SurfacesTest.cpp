#include <map>
#include <set>

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "playtest/chaos/Rooms.h"
#include "shop/store/StoreManager.h"
#include "shop/world/Stool.h"
#include "shop/world/SwingDoor.h"
#include "shop/world/ToiletLid.h"
#include "support/DrawnSurfaces.h"
#include "support/ShopTest.h"

namespace quendrel {
namespace {

constexpr float kTolerance = 0.01f;   // Metres between a collider's top and the drawn one.
constexpr float kCupWidth = 0.09f;    // A cup set down anywhere covers at least this much of what it stands on.
constexpr float kCupHeight = 0.14f;   // What is drawn lower above a top than this, a cup standing there would be in.
constexpr float kSpacing = 0.015f;    // Metres between the places looked at on a top.
constexpr float kHighestStep = 0.7f;  // The player gets onto nothing higher; what is lower is kept from it.

/// A collider that stays where it is put, with the shapes it has now.
struct Fixed {
    Ref<Collider> collider;
    std::vector<Shape> shapes;
};

/// One shape of something fixed, and the layer that it stands in the way on.
struct InTheWay {
    Shape shape;
    Layer layer;
};

/// The colliders on and below `thing` that are solid now.
std::vector<const Collider*> SolidsOf(const SceneObject& thing) {
    std::vector<const Collider*> solids;
    for (const auto& collider : thing.GetAllInChildren<Collider>()) {
        if (collider->IsRunning() && !collider->IsTrigger()) solids.push_back(collider.Get());
    }
    return solids;
}

bool IsFlat(const Shape& shape) { return shape.kind != Shape::Kind::Capsule; }

bool Holds(const Shape& shape, const Vec3& point) {
    const Vec3 local = glm::inverse(shape.rotation) * (point - shape.center);
    const Vec3& half = shape.halfSize;
    switch (shape.kind) {
        case Shape::Kind::Box: return glm::all(glm::lessThanEqual(glm::abs(local), half));
        case Shape::Kind::Cylinder: return std::abs(local.y) <= half.y && glm::length(Vec2(local.x, local.z)) <= half.x;
        case Shape::Kind::Capsule: {
            const float reach = std::max(half.y - half.x, 0.0f);
            return glm::distance(local, Vec3(0.0f, glm::clamp(local.y, -reach, reach), 0.0f)) <= half.x;
        }
    }
    return false;
}

/// The height at which the line straight up through `place`, as (x, z), meets the triangle, if it does.
std::optional<float> HeightAt(const DrawnTriangle& triangle, Vec2 place) {
    const auto& [a, b, c] = triangle.corners;
    const Vec2 ab(b.x - a.x, b.z - a.z), ac(c.x - a.x, c.z - a.z), ap(place.x - a.x, place.y - a.z);
    const float area = ab.x * ac.y - ac.x * ab.y;
    if (std::abs(area) < 1e-9f) return std::nullopt;
    const float v = (ap.x * ac.y - ac.x * ap.y) / area;
    const float w = (ab.x * ap.y - ap.x * ab.y) / area;
    if (v < 0.0f || w < 0.0f || v + w > 1.0f) return std::nullopt;
    return a.y + v * (b.y - a.y) + w * (c.y - a.y);
}

/// What is drawn of one solid, filed by where it lies on the floor plan.
class DrawnPlan {
public:
    explicit DrawnPlan(std::vector<DrawnTriangle> triangles) : _triangles(std::move(triangles)) {
        for (std::size_t index = 0; index < _triangles.size(); ++index) {
            const Aabb bounds = BoundsOf({_triangles[index]});
            for (int x = Cell(bounds.min.x); x <= Cell(bounds.max.x); ++x) {
                for (int z = Cell(bounds.min.z); z <= Cell(bounds.max.z); ++z) _cells[{x, z}].push_back(index);
            }
        }
    }

    /// The highest that it is drawn straight above or below `place`, as (x, z), up to `ceiling`.
    std::optional<float> HighestAt(Vec2 place, float ceiling) const {
        std::optional<float> highest;
        const auto cell = _cells.find({Cell(place.x), Cell(place.y)});
        if (cell == _cells.end()) return highest;
        for (const std::size_t index : cell->second) {
            const auto height = HeightAt(_triangles[index], place);
            if (height && *height <= ceiling && (!highest || *height > *highest)) highest = height;
        }
        return highest;
    }

private:
    static int Cell(float metres) { return static_cast<int>(std::floor(metres / 0.05f)); }

    std::vector<DrawnTriangle> _triangles;
    std::map<std::pair<int, int>, std::vector<std::size_t>> _cells;
};

/// Whether the model is drawn for this collider, and not for another one below it.
bool IsDrawnFor(const SceneObject& model, const SceneObject& solid) {
    if (!IsBelow(model, solid)) return false;
    for (const SceneObject* one = &model; one != &solid; one = one->Parent()) {
        for (const auto& collider : one->GetAll<Collider>()) {
            if (!collider->IsTrigger()) return false;
        }
    }
    return true;
}

class SurfacesTest : public ShopTest {
protected:
    /// Holds the top of every fixed thing that has a model against what is drawn of it, as the scene stands now.
    void JudgeTheTops() {
        std::vector<Fixed> fixed;
        for (const auto& collider : Use<Scene>().Root().GetAllInChildren<Collider>()) {
            const auto body = collider->Get<Body>();
            if (collider->IsRunning() && !collider->IsTrigger() && (!body || body->IsKinematic()))
                fixed.push_back({collider, collider->Shapes()});
        }
        for (const Fixed& solid : fixed) {
            const SceneObject& object = solid.collider->Object();
            std::vector<DrawnTriangle> own = DrawnTriangles(
                GetEngine().GetServices(), [&object](const SceneObject& model) { return IsDrawnFor(model, object); });
            if (own.empty() || std::ranges::none_of(solid.shapes, IsFlat)) continue;
            judged.insert(&object);
            const DrawnPlan drawn(std::move(own));
            for (const Shape& shape : solid.shapes) JudgeTheTop(object, shape, drawn, fixed);
        }
    }

    /// Uses each thing of the kind by input, and files the solids that came with it under it.
    template <class Kind>
    void UseEach(Driver& driver, std::map<const SceneObject*, std::vector<const Collider*>>& changed) {
        for (const auto& thing : FindAll<Kind>()) {
            const std::vector<const Collider*> before = SolidsOf(thing->Object());
            driver.Use(thing->Object());
            driver.Wait(1.0f);
            std::vector<const Collider*>& solids = changed[&thing->Object()];
            for (const Collider* solid : SolidsOf(thing->Object())) {
                if (std::ranges::find(before, solid) == before.end()) solids.push_back(solid);
            }
        }
    }

    std::set<const SceneObject*> judged;  ///< Solids with a model.
    std::vector<std::string> mismatches;

private:
    /// Whether a thing that this solid stops can stand on it at `point`, in the rooms, with nothing else in the way.
    bool IsOpen(const SceneObject& solid, const Vec3& point, const std::vector<InTheWay>& nearby) {
        if (!IsInTheRooms(point + kUp * kTolerance)) return false;
        const Layers& layers = Use<Layers>();
        for (const char* mover : {"Player", "Item"}) {
            const LayerMask meets = layers.CollidingWith(layers.Named(DataNode::Parse(mover, "mover")));
            if (!meets.Contains(solid.GetLayer())) continue;
            if (mover == std::string_view("Player") && point.y > kHighestStep) continue;
            const bool isInSomething = std::ranges::any_of(nearby, [&](const InTheWay& other) {
                return meets.Contains(other.layer) &&
                       (Holds(other.shape, point + kUp * kTolerance) || Holds(other.shape, point + kUp * kCupHeight));
            });
            if (!isInSomething) return true;
        }
        return false;
    }

    /// A cup set anywhere on a top rests on what is drawn there: within a cup's width of where it stands, what is
    /// drawn highest, and not so high that the cup would be inside it, is level with the collider's top.
    void JudgeTheTop(const SceneObject& solid, const Shape& shape, const DrawnPlan& drawn,
                     const std::vector<Fixed>& fixed) {
        if (!IsFlat(shape)) return;  // A round top is nowhere to set anything down.
        const glm::mat3 axes = glm::mat3_cast(shape.rotation);
        int up = 1;
        for (int axis = 0; axis < 3; ++axis) {
            if (std::abs(axes[axis].y) > std::abs(axes[up].y)) up = axis;
        }
        if (std::abs(axes[up].y) < 0.95f || (shape.kind == Shape::Kind::Cylinder && up != 1)) return;
        const Vec3 top = shape.center + axes[up] * (shape.halfSize[up] * glm::sign(axes[up].y));
        const int across = (up + 1) % 3, along = (up + 2) % 3;
        const Vec2 half(shape.halfSize[across], shape.halfSize[along]);
        const glm::ivec2 tiles = glm::max(glm::ivec2(glm::ceil(2.0f * half / kCupWidth)), 1);
        const glm::ivec2 places = tiles * glm::max(glm::ivec2(glm::ceil(2.0f * half / Vec2(tiles) / kSpacing)), 1);
        Region above = shape.Bounds();
        above.min.y = above.max.y;
        above.max.y += kCupHeight;
        std::vector<InTheWay> nearby;
        for (const Fixed& other : fixed) {
            for (const Shape& one : other.shapes) {
                if (one.Bounds().Overlaps(above)) nearby.push_back({one, other.collider->Object().GetLayer()});
            }
        }

        // Of each tile with an open place on it: how far above the top it is drawn highest.
        std::map<std::pair<int, int>, std::optional<float>> highest;
        for (int i = 0; i < places.x; ++i) {
            for (int j = 0; j < places.y; ++j) {
                const Vec2 offset = -half + (Vec2(i, j) + 0.5f) * 2.0f * half / Vec2(places);
                // A collider may stand out of what is drawn by as much as it may be off.
                const bool isRound = shape.kind == Shape::Kind::Cylinder;
                if (isRound ? glm::length(offset) > half.x - kTolerance
                            : glm::any(glm::greaterThan(glm::abs(offset), half - kTolerance)))
                    continue;
                const Vec3 place = top + axes[across] * offset.x + axes[along] * offset.y;
                if (!IsOpen(solid, place, nearby)) continue;
                std::optional<float>& tile = highest[{i * tiles.x / places.x, j * tiles.y / places.y}];
                const auto height = drawn.HighestAt({place.x, place.z}, place.y + kCupHeight);
                if (height && (!tile || *height - place.y > *tile)) tile = *height - place.y;
            }
        }
        // One line for each top, which tells of its worst tile: one that is drawn nowhere, or the farthest off.
        int off = 0;
        std::optional<std::pair<Vec3, std::optional<float>>> worst;
        for (const auto& [tile, rise] : highest) {
            if (rise && std::abs(*rise) <= kTolerance) continue;
            ++off;
            const Vec2 offset = -half + (Vec2(tile.first, tile.second) + 0.5f) * 2.0f * half / Vec2(tiles);
            if (!worst || (worst->second && (!rise || std::abs(*rise) > std::abs(*worst->second))))
                worst = {top + axes[across] * offset.x + axes[along] * offset.y, rise};
        }
        if (!worst) return;
        const auto& [where, rise] = *worst;
        mismatches.push_back(fmt::format("{}: {} of {} tiles off, as at ({:.2f}, {:.2f}, {:.2f}), drawn {}",
                                         PathOf(solid), off, highest.size(), where.x, where.y, where.z,
                                         rise ? fmt::format("{:+.3f} m from it", *rise) : "nowhere under it"));
    }
};

// Where a cup is set down or the player walks, the collider's top is the drawn top: on the floors, the counters,
// the boxes and every other thing that stands still as the night begins.
TEST_F(SurfacesTest, WhatThingsRestOnOrThePlayerWalksOnIsWhereItIsDrawn) {
    PlayFreeShop();
    JudgeTheTops();
    EXPECT_GT(judged.size(), 30U);
    EXPECT_THAT(mismatches, testing::IsEmpty());
}

// And as the night leaves it: every door, hatch and flap opened as a player opens them, the toilet's lid up, and the
// stools put up on the tables.
TEST_F(SurfacesTest, WhatThingsRestOnIsWhereItIsDrawnWithEverythingOpenedAndPutUp) {
    Driver& driver = PlayFreeShop(StartPlace{{-6.0f, 0.0f}, 90.0f});
    const std::vector<Ref<SwingDoor>> doors = FindAll<SwingDoor>();
    for (const auto& door : doors) {
        driver.Use(door->Object());
        driver.WaitFor("the door to open", [&] { return door->GetDoorState() == SwingDoor::DoorState::Opened; });
    }
    std::map<const SceneObject*, std::vector<const Collider*>> changed;
    UseEach<ToiletLid>(driver, changed);
    StoreManager::Instance->SetStoreState(StoreManager::StoreState::Close);  // As turning the sign does.
    UseEach<Stool>(driver, changed);

    JudgeTheTops();
    for (const auto& door : doors) EXPECT_TRUE(judged.contains(&door->Object())) << PathOf(door->Object());
    for (const auto& [thing, solids] : changed) {
        EXPECT_TRUE(
            std::ranges::any_of(solids, [&](const Collider* solid) { return judged.contains(&solid->Object()); }))
            << PathOf(*thing) << " stands on no new solid that is held to its model";
    }
    EXPECT_THAT(mismatches, testing::IsEmpty());
}

}  // namespace
}  // namespace quendrel
