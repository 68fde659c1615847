#include "playtest/chaos/Rooms.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/physics/Region.h"

namespace quendrel {
namespace {

const std::vector<Region> kRooms{
    {{-11.3f, 0.0f, -1.0f}, {-9.3f, 2.3f, 1.0f}},  // The lift.
    {{-9.1f, 0.0f, -1.3f}, {-4.2f, 2.6f, 1.3f}},   // The corridor.
    {{-4.0f, 0.0f, -1.1f}, {3.0f, 2.9f, 5.0f}},    // The shop floor.
    {{-4.0f, 0.0f, -3.8f}, {3.0f, 2.9f, -1.1f}},   // Behind the counter.
    {{3.2f, 0.0f, 0.0f}, {5.2f, 2.4f, 2.0f}},      // The toilet.
};

const std::vector<Region> kOpenings{
    {{-9.3f, 0.0f, -0.6f}, {-9.1f, 2.1f, 0.6f}},    // The lift's doorway.
    {{-4.2f, 0.0f, -0.55f}, {-4.0f, 2.1f, 0.55f}},  // The staff door's.
    {{3.0f, 0.0f, 0.55f}, {3.2f, 2.1f, 1.45f}},     // The toilet's.
    {{-7.8f, 0.9f, 1.3f}, {-7.0f, 1.6f, 2.0f}},     // The niche behind the hatch.
    {{-0.55f, 0.0f, 5.0f}, {0.55f, 2.15f, 5.05f}},  // The entrance's, up to the barrier that keeps things in.
};

const std::vector<Region> kArcade{
    {{-3.0f, 0.0f, 5.0f}, {3.0f, 3.0f, 20.0f}},  // Its length, from the entrance door.
    {{3.0f, 0.0f, 9.5f}, {7.0f, 3.0f, 12.0f}},   // The way out at its side.
};

bool IsIn(const std::vector<Region>& regions, const Vec3& point) {
    return std::ranges::any_of(
        regions, [&point](const Region& region) { return glm::clamp(point, region.min, region.max) == point; });
}

}  // namespace

bool IsInTheRooms(const Vec3& point) { return IsIn(kRooms, point) || IsIn(kOpenings, point); }

bool IsInTheRoomsOrTheArcade(const Vec3& point) { return IsInTheRooms(point) || IsIn(kArcade, point); }

Vec2 AnyPlaceInTheRooms(Random& random) {
    const Region& room = random.Pick(kRooms);
    return {random.Range(room.min.x, room.max.x), random.Range(room.min.z, room.max.z)};
}

}  // namespace quendrel
