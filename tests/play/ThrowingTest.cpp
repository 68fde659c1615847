#include "engine/core/Random.h"
#include "engine/data/Schema.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "player/camera/CameraLook.h"
#include "player/items/EquipableSwitcher.h"
#include "player/items/InteractablePickup.h"
#include "player/movement/Player.h"
#include "playtest/chaos/Rooms.h"
#include "shop/world/EntranceDoor.h"
#include "support/ShopTest.h"

namespace quendrel {
namespace {

constexpr int kThrows = 200;
constexpr float kPlayerRadius = 0.28f;
constexpr float kHalfHeight = 0.75f;
constexpr float kDeepestRest = 0.015f;

/// The floor of a room, or of a part of one, by two corners (x, z).
struct Area {
    Vec2 from;
    Vec2 to;
};

const std::vector<Area> kAreas = {
    {{-4.0f, -3.2f}, {3.0f, -1.7f}},   // behind the counter
    {{-4.0f, -1.1f}, {3.0f, 5.0f}},    // in front of it
    {{-9.1f, -1.3f}, {-4.2f, 1.3f}},   // the corridor
    {{-11.3f, -1.0f}, {-9.3f, 1.0f}},  // the lift
    {{3.2f, 0.0f}, {5.2f, 2.0f}},      // the toilet
};

class ThrowingTest : public ShopTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        frameSeconds = 0.02f;
        PlayFreeShop();
        item = Use<AssetLibrary>().Load<EquipableItem>(std::string("items/") + GetParam());
        walls = Mask("[Default]");
        obstacles = FindAll<Collider>();
        std::erase_if(obstacles, [](const Ref<Collider>& collider) {
            return collider->IsTrigger() || !collider->IsEnabled() || collider->Get<Body>();
        });
    }

    /// Between the two, and often right at one of them.
    float Towards(float min, float max) {
        return glm::clamp(random.Range(1.5f * min - 0.5f * max, 1.5f * max - 0.5f * min), min, max);
    }

    float DepthIn(const Collider& thing, LayerMask layers) const {
        float depth = 0.0f;
        for (const Ref<Collider>& obstacle : obstacles) {
            if (!layers.Contains(obstacle->Object().GetLayer())) continue;
            if (const auto overlap = Physics::FindPenetration(thing, *obstacle))
                depth = std::max(depth, overlap->distance);
        }
        return depth;
    }

    LayerMask Mask(const std::string& names) {
        LayerMask mask;
        mask.Read(DataNode::Parse(names, "layers"), Reader{GetEngine().GetServices()});
        return mask;
    }

    void StandAnywhere() {
        const auto place = [&] {
            const Area& area = random.Pick(kAreas);
            const Vec2 from = area.from + kPlayerRadius;
            const Vec2 to = area.to - kPlayerRadius;
            return Vec3(Towards(from.x, to.x), kHalfHeight, Towards(from.y, to.y));
        };
        StandAt(place, [&](const Vec3&) {
            return FromEuler({Towards(-89.0f, 89.0f) * random.Range(0.5f, 1.0f), random.Range(0.0f, 360.0f), 0.0f});
        });
    }

    /// At the first place offered that is clear of everything solid, looking as told from the eye there.
    void StandAt(const std::function<Vec3()>& place, const std::function<Quat(const Vec3& eye)>& look) {
        Player& player = *Player::Instance;
        do {
            player.Object().SetPosition(place());
        } while (DepthIn(*player.Get<Collider>(), Mask("[Default, Interactable]")) > kDeepestRest);
        for (const bool isOn : {false, true}) player.Get<Collider>()->SetEnabled(isOn);  // Ends its old contacts.
        player.GetCameraLook()->SetRotation(look(player.Position() + kUp * kHalfHeight));
        Step(8);
        const auto hasEyeArrived = [&] {
            return glm::distance(player.GetCameraLook()->Position(), player.Position() + kUp * kHalfHeight) < 0.002f;
        };
        ASSERT_TRUE(RunUntil(hasEyeArrived));
    }

    /// From the eye, where the player looks, until it rests. It may end neither in a wall nor outside the rooms.
    void Throw() {
        const SceneObject& view = Player::Instance->GetCameraLook()->Object();
        Vec3 last = view.Position();
        SCOPED_TRACE(testing::PrintToString(last) + " towards " + testing::PrintToString(view.Forward()));
        EquipableSwitcher::Instance->TryEquipNewItem(item);
        EquipableSwitcher::Instance->DropItem();
        SceneObject& thrown = FindAll<InteractablePickup>().back()->Object();
        EXPECT_LE(DepthIn(*thrown.Get<Collider>(), walls), kDeepestRest);

        // Its middle never crosses a surface, all the way from the eye to where it rests.
        for (int frame = 0; frame < 150 && !thrown.Get<Body>()->IsAsleep(); ++frame) {
            const Vec3 move = thrown.Position() - last;
            if (Use<Physics>().CastRay(last, move, glm::length(move), walls)) {
                ADD_FAILURE() << "Through a surface at " << testing::PrintToString(last) << " in frame " << frame;
                break;
            }
            last = thrown.Position();
            Step();
        }
        EXPECT_LE(DepthIn(*thrown.Get<Collider>(), walls), kDeepestRest);
        EXPECT_TRUE(IsInTheRooms(thrown.Position()))
            << "It came to rest at " << testing::PrintToString(thrown.Position());
        thrown.Destroy();
    }

    Random random{7};
    Asset<EquipableItem> item;
    LayerMask walls;
    std::vector<Ref<Collider>> obstacles;
};

TEST_P(ThrowingTest, NothingEndsInsideOrBeyondAWall) {
    for (int attempt = 0; attempt < kThrows; ++attempt) {
        StandAnywhere();
        Throw();
    }
}

// The player cannot follow a thing out into the arcade, so whatever is thrown at the shop's front, the doorway
// included, comes down inside.
TEST_P(ThrowingTest, NothingThrownAtTheFrontLeavesTheShop) {
    const Vec3 doorway = FindAll<EntranceDoor>().at(0)->Position();
    for (int attempt = 0; attempt < kThrows / 4; ++attempt) {
        const auto place = [&] {
            return Vec3(random.Range(-2.5f, 2.5f), kHalfHeight, doorway.z - random.Range(0.6f, 3.0f));
        };
        StandAt(place, [&](const Vec3& eye) {
            return LookRotation(doorway + Vec3(Towards(-1.0f, 1.0f), random.Range(0.1f, 2.3f), 0.0f) - eye);
        });
        Throw();
    }
}

INSTANTIATE_TEST_SUITE_P(, ThrowingTest, testing::Values("cup", "lid", "mop"),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace quendrel
