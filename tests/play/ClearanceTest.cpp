#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "player/items/EquipableSwitcher.h"
#include "player/items/InteractablePickup.h"
#include "player/movement/Player.h"
#include "playtest/FloorMap.h"
#include "shop/npc/CustomerManager.h"
#include "shop/store/StoreManager.h"
#include "shop/world/AutomaticSlidingDoor.h"
#include "shop/world/SwingDoor.h"
#include "support/DrawnSurfaces.h"
#include "support/ShopTest.h"

namespace quendrel {
namespace {

constexpr float kAnkle = 0.1f;      // A shape that ends lower is floor,
constexpr float kHead = 1.5f;       // and one that begins higher is ceiling.
constexpr float kStandOff = 0.45f;  // Metres between the capsule and the face that a walk begins before.
constexpr float kFaceStep = 1.0f;   // Metres between the walks into one long face.
constexpr Vec2 kInTheCorridor{-6.0f, 0.0f};
constexpr float kSwing = 1.2f;  // Seconds that any door takes to open.

/// A shape that the player bumps into.
struct Obstacle {
    Shape shape;
    std::string what;
};

/// A walk straight at a face of something solid.
struct Approach {
    Vec2 from;
    Vec2 to;
    std::string what;
};

/// Everything that the player bumps into between floor and ceiling, as the scene stands now.
std::vector<Obstacle> ObstaclesAround(const SceneObject& player) {
    Services& services = player.GetServices();
    const LayerMask solid = services.Use<Layers>().CollidingWith(player.GetLayer());
    std::vector<Obstacle> obstacles;
    for (const auto& collider : services.Use<Scene>().Root().GetAllInChildren<Collider>()) {
        const SceneObject& object = collider->Object();
        if (!collider->IsRunning() || collider->IsTrigger() || IsBelow(object, player)) continue;
        if (!solid.Contains(object.GetLayer())) continue;
        for (const Shape& shape : collider->Shapes()) {
            const Region bounds = shape.Bounds();
            if (bounds.max.y >= kAnkle && bounds.min.y <= kHead) obstacles.push_back({shape, PathOf(object)});
        }
    }
    return obstacles;
}

/// Where the player stands on a floor under a ceiling, clear of everything.
bool Fits(Vec2 place, float radius, const std::vector<Obstacle>& obstacles, Physics& physics) {
    for (const Obstacle& obstacle : obstacles) {
        if (GapBetween(place, obstacle.shape) < radius + 0.02f) return false;
    }
    const std::optional<RayHit> floor = physics.CastRay({place.x, 0.5f, place.y}, -kUp, 0.6f);
    const std::optional<RayHit> ceiling = physics.CastRay({place.x, kHead, place.y}, kUp, 2.0f);
    return floor && floor->point.y < 0.05f && ceiling;
}

/// Into each side of each solid, along the whole of a long side, from wherever the player fits before it.
std::vector<Approach> ApproachesTo(const std::vector<Obstacle>& obstacles, const SceneObject& player) {
    const float radius = player.Get<CapsuleCollider>()->Radius();
    Physics& physics = player.GetServices().Use<Physics>();
    std::vector<Approach> approaches;
    for (const Obstacle& obstacle : obstacles) {
        const Shape& shape = obstacle.shape;
        const bool isBox = shape.kind == Shape::Kind::Box;
        for (const int axis : {0, 2}) {
            Vec3 outward(0.0f), across(0.0f);
            outward[axis] = 1.0f;
            across[2 - axis] = 1.0f;
            outward = shape.rotation * outward;
            across = shape.rotation * across;
            if (std::abs(outward.y) > 0.5f) continue;  // A box on its side has no wall there.
            const Vec2 flatOut = glm::normalize(Vec2(outward.x, outward.z));
            const Vec2 flatAcross = glm::normalize(Vec2(across.x, across.z));
            const float depth = isBox ? shape.halfSize[axis] : shape.halfSize.x;
            const float width = isBox ? shape.halfSize[2 - axis] : 0.0f;
            const int walks = std::max(1, static_cast<int>(std::ceil(2.0f * width / kFaceStep)));
            for (const float sign : {1.0f, -1.0f}) {
                for (int walk = 0; walk < walks; ++walk) {
                    const float along =
                        -width + (static_cast<float>(walk) + 0.5f) * 2.0f * width / static_cast<float>(walks);
                    const Vec2 face =
                        Vec2(shape.center.x, shape.center.z) + flatOut * (sign * depth) + flatAcross * along;
                    const Vec2 from = face + flatOut * (sign * (radius + kStandOff));
                    if (Fits(from, radius, obstacles, physics)) approaches.push_back({from, face, obstacle.what});
                }
            }
        }
    }
    return approaches;
}

/// What the held item is inside of, as it stands in the world. Face to face with a wall, the hand is in it wherever it
/// is held, and only its own camera shows it; the room's walls are left out.
std::set<std::string> ThingsTheHandIsIn(Services& services) {
    const std::vector<DrawnTriangle> held = DrawnTriangles(*EquipableSwitcher::Instance->GetEquippedWeaponTemplate());
    const Aabb around = BoundsOf(held);
    std::map<const SceneObject*, std::vector<DrawnTriangle>> nearby;
    for (const DrawnTriangle& triangle : DrawnTriangles(services)) {
        if (triangle.object->Name() != "Shell" && BoundsOf({triangle}).Overlaps(around)) {
            nearby[triangle.object].push_back(triangle);
        }
    }
    std::set<std::string> things;
    for (const auto& [object, triangles] : nearby) {
        if (FirstCrossing(held, triangles)) things.insert(PathOf(*object));
    }
    return things;
}

class ClearanceTest : public ShopTest {
protected:
    ClearanceTest() { style = PlayStyle::Desk; }

    struct Closest {
        float distance = std::numeric_limits<float>::infinity();
        std::string surface;
        std::string walk;
    };

    /// Puts the player before each face that it could walk up to in turn, then walks it in, and slides it along both
    /// ways.
    void WalkIntoEverything(Driver& driver, std::optional<Vec2> near = {}) {
        SceneObject& player = Player::Instance->Object();
        std::vector<Approach> approaches = ApproachesTo(ObstaclesAround(player), player);
        std::erase_if(approaches, [&](const Approach& approach) {
            return (near && glm::distance(approach.from, *near) > 2.5f) || driver.RouteTo(approach.from).empty();
        });
        for (const Approach& approach : approaches) {
            PutPlayer(driver, approach.from);
            driver.LookAt({approach.to.x, 1.2f, approach.to.y});
            _walk = fmt::format("{} from ({:.2f}, {:.2f})", approach.what, approach.from.x, approach.from.y);
            ++walks;
            driver.gestures.Drive({0.0f, 1.0f});
            driver.Wait(0.7f);
            driver.gestures.Tap(Key::Space);
            driver.Wait(0.7f);
            for (const Vec2 drive : {Vec2(-0.7f, 0.7f), Vec2(0.7f, 0.7f)}) {
                driver.gestures.Drive(drive);
                driver.Wait(0.5f);
            }
            driver.gestures.Tap(Key::LeftCtrl);  // Crouched, and then up again.
            driver.Wait(0.7f);
            driver.gestures.Tap(Key::LeftCtrl);
            driver.Wait(0.5f);
            _walk.clear();
        }
        PutPlayer(driver, kInTheCorridor);
    }

    static void PutPlayer(Driver& driver, Vec2 place) {
        SceneObject& player = Player::Instance->Object();
        driver.gestures.Drive(Vec2(0.0f));
        driver.Wait(0.1f);
        player.SetPosition({place.x, player.Position().y, place.y});
        driver.Wait(0.4f);  // The view catches up through whatever is between.
    }

    /// Measures the eye against what is drawn after every frame of a walk.
    void Watch(Driver& driver) {
        const Ref<Camera> camera = Player::Instance->GetPlayerCamera();
        nearPlane = camera->nearPlane;
        const LayerMask solid = Use<Layers>().CollidingWith(Player::Instance->Object().GetLayer());
        driver.afterFrame = [this, camera, solid] {
            if (_walk.empty()) return;
            const NearestSurface nearest =
                NearestDrawnSurface(GetEngine().GetServices(), camera->Position(), kReach, solid);
            if (nearest.distance < closest.distance) closest = {nearest.distance, nearest.object, _walk};
            if (nearest.distance < nearPlane) tooClose.insert(fmt::format("{} meets {}", _walk, nearest.object));
        };
    }

    static constexpr float kReach = 0.3f;
    float nearPlane = 0.0f;
    int walks = 0;
    Closest closest;
    std::set<std::string> tooClose;

private:
    std::string _walk;
};

TEST_F(ClearanceTest, TheEyeKeepsItsDistanceFromEverythingSolidWithTheDoorsOpenOrClosed) {
    Driver& driver = PlayFreeShop(StartPlace{kInTheCorridor, 90.0f});
    Watch(driver);
    WalkIntoEverything(driver);

    // The staff door swings away from whoever opens it: first into the shop.
    for (const auto& door : FindAll<SwingDoor>()) driver.Use(door->Object());
    driver.Wait(kSwing);
    WalkIntoEverything(driver);
    driver.Use("/StaffDoor");
    driver.WalkTo({-3.0f, 0.3f});
    driver.Use("/StaffDoor");
    driver.Wait(kSwing);
    WalkIntoEverything(driver, Vec2(-4.1f, 0.0f));

    EXPECT_GT(walks, 100);
    EXPECT_THAT(tooClose, testing::IsEmpty())
        << fmt::format("In {} walks, the eye came within {:.3f} m of {}, walking into {}", walks, closest.distance,
                       closest.surface, closest.walk);
}

// Things that come to rest beside each other must not seem to go into each other from where the player stands. Each
// gap is what it takes for the two to read as apart, with room to spare.
TEST_F(ClearanceTest, WhatSwingsOpenOrIsPutAwayStandsClearOfItsNeighbours) {
    struct Neighbours {
        const char* one;
        const char* other;
        float gap;  ///< Metres.
    };
    Driver& driver = PlayFreeShop(StartPlace{kInTheCorridor, 90.0f});
    const auto expectApart = [this](const Neighbours& pair) {
        EXPECT_GE(GapBetween(DrawnTriangles(Object(pair.one)), DrawnTriangles(Object(pair.other))), pair.gap)
            << pair.one << " and " << pair.other;
    };

    // Opened from the corridor, the staff door swings into the shop, beside the flap.
    driver.Use("/StaffDoor");
    driver.Use("/StockHatch");
    driver.Wait(kSwing);
    expectApart({"/StaffDoor", "/CounterFlap", 1.0f});
    expectApart({"/StockHatch", "/Corridor/Rack", 0.5f});
    driver.Use("/CounterFlap");
    driver.Wait(kSwing);
    expectApart({"/StaffDoor", "/CounterFlap", 1.0f});

    StoreManager::Instance->SetStoreState(StoreManager::StoreState::Close);
    for (int stool = 1; stool <= 5; ++stool) driver.Use(fmt::format("/Stools/Stool{}", stool));
    for (const Neighbours& pair : {Neighbours{"/Stools/Stool1/Kept", "/Stools/Stool2/Kept", 0.1f},
                                   Neighbours{"/Stools/Stool4/Kept", "/Stools/Stool5/Kept", 0.1f}}) {
        ASSERT_TRUE(Object(pair.one).IsActive() && Object(pair.other).IsActive());
        expectApart(pair);
    }
}

// A cup dropped where a box is stops at the box: before it, a little apart, or on top, resting on what is drawn, but
// never in its front or among what it holds.
TEST_F(ClearanceTest, ACupDroppedAtABoxStaysOutOfIt) {
    constexpr float kLeastGap = 0.01f;  // Metres that must be seen between a cup and the box that it stands before.
    // On top, the cup's narrow foot stands over the rims of what the box holds, and may lean on them.
    constexpr float kMostGapOnTop = 0.025f;
    constexpr float kNear = 0.25f;  // Metres from the spot aimed at to where the cup may come to rest.
    struct Drop {
        Vec3 aim;  ///< From the middle of the box's foot.
        bool isOnTop;
    };
    Driver& driver = PlayFreeShop(StartPlace{{-2.0f, -2.6f}, 180.0f});
    for (const char* box : {"/CupBox", "/LidBox"}) {
        const Vec3 middle = Object(box).Position();
        for (const auto& [aim, isOnTop] : {Drop{{0.0f, 0.05f, 0.1f}, false}, Drop{{0.0f, 0.05f, 0.2f}, false},
                                           Drop{{0.0f, 0.22f, -0.12f}, true}, Drop{{0.1f, 0.22f, -0.1f}, true}}) {
            const std::string what = fmt::format("{} aimed at {}", box, testing::PrintToString(aim));
            driver.Use("/CupBox");
            driver.WaitFor("a cup in hand", [] { return EquipableSwitcher::Instance->GetIsEquipped(); });
            driver.WalkTo({middle.x, -2.9f});
            driver.LookAt(middle + aim);
            const std::vector<Ref<InteractablePickup>> before = FindAll<InteractablePickup>();
            driver.Drop();
            driver.Wait(1.5f);
            std::vector<Ref<InteractablePickup>> dropped = FindAll<InteractablePickup>();
            std::erase_if(dropped,
                          [&](const auto& pickup) { return std::ranges::find(before, pickup) != before.end(); });
            ASSERT_EQ(dropped.size(), 1U) << what;
            SceneObject& cup = dropped.front()->Object();
            EXPECT_THAT(cup.Position(), IsNear(middle + aim, kNear)) << what;
            const float apart = GapBetween(DrawnTriangles(cup), DrawnTriangles(Object(box)));
            if (isOnTop) {
                EXPECT_GT(cup.Position().y, middle.y + aim.y) << what;
                EXPECT_THAT(apart, testing::AllOf(testing::Ge(0.0f), testing::Le(kMostGapOnTop))) << what;
            } else {
                EXPECT_GE(apart, kLeastGap) << what;
            }
            cup.Destroy();
        }
    }
}

// The hand's camera draws the held item over everything, so nothing can hide it. A see-through cup is still only
// right where it really is in front of what shows through it: up against the bench or the counter, it must not be
// inside what stands there.
TEST_F(ClearanceTest, AHeldCupStaysOutOfWhatStandsOnTheBenchOrTheCounter) {
    struct Side {
        float standAt;  ///< z
        float lookAt;   ///< z
    };
    Driver& driver = PlayFreeShop(StartPlace{{-2.0f, -2.6f}, 180.0f});
    driver.Use("/CupBox");
    std::set<std::string> entered;
    for (const auto& [standAt, lookAt] : {Side{-2.7f, -3.5f}, Side{-2.3f, -1.3f}}) {
        for (float x = -2.6f; x <= 2.7f; x += 0.35f) {
            driver.WalkTo({x, standAt});
            driver.LookAt({x, 1.2f, lookAt});
            driver.gestures.Drive({0.0f, 1.0f});
            driver.Wait(0.5f);
            driver.gestures.Drive(Vec2(0.0f));
            for (const float height : {0.9f, 1.1f, 1.3f, 1.5f}) {
                for (const float aside : {-0.3f, 0.0f, 0.3f}) {
                    driver.LookAt({x + aside, height, lookAt});
                    entered.merge(ThingsTheHandIsIn(GetEngine().GetServices()));
                }
            }
        }
    }
    EXPECT_THAT(entered, testing::IsEmpty());
}

}  // namespace
}  // namespace quendrel

namespace quendrel {
namespace {

// Whoever swings a door, and wherever the player stands in its way, its leaf keeps out of the view and does not shove
// the player aside.
TEST_F(ClearanceTest, NoDoorSwingsThroughThePlayersView) {
    struct InTheWay {
        const char* door;
        Vec2 openFrom;
        Vec2 standAt;
        bool opensOnThePlayer;  ///< Rather than closing.
    };
    Driver& driver = PlayFreeShop(StartPlace{kInTheCorridor, 90.0f});
    const Ref<Camera> camera = Player::Instance->GetPlayerCamera();
    SceneObject& player = Player::Instance->Object();
    for (const auto& [door, openFrom, standAt, opensOnThePlayer] : {
             InTheWay{"/StaffDoor", {-5.0f, 0.0f}, {-3.6f, 0.1f}, false},
             InTheWay{"/StaffDoor", {-5.0f, 0.0f}, {-4.1f, 0.0f}, false},
             InTheWay{"/ToiletDoor", {3.1f, 0.6f}, {3.1f, 0.6f}, true},
             InTheWay{"/StockHatch", {-7.4f, 0.9f}, {-7.4f, 0.9f}, true},
             InTheWay{"/StockHatch", {-7.4f, 0.5f}, {-7.4f, 0.9f}, false},
             InTheWay{"/CounterFlap", {-3.1f, -0.8f}, {-3.1f, -1.4f}, false},
         }) {
        SceneObject& leaf = Object(door).GetAllInChildren<SwingDoor>().front()->Object();
        SwingDoor& swing = *leaf.Get<SwingDoor>();
        PutPlayer(driver, openFrom);
        if (!opensOnThePlayer) {
            swing.OpenDoor();
            driver.Wait(kSwing);
            PutPlayer(driver, standAt);
        }
        const Vec3 start = player.Position();
        float nearest = std::numeric_limits<float>::infinity();
        float shove = 0.0f;
        std::string said;
        driver.afterFrame = [&] {
            nearest = std::min(
                nearest,
                GapBetween(DrawnTriangles(leaf),
                           {{{camera->Position(), camera->Position(), camera->Position()}, Vec3(0.0f), &leaf}}));
            shove =
                std::max(shove, glm::distance(Vec2(start.x, start.z), Vec2(player.Position().x, player.Position().z)));
            if (const std::string hint = ShownText("/Hud/Hint/Text"); !hint.empty()) said = hint;
        };
        opensOnThePlayer ? swing.OpenDoor() : swing.CloseDoor();
        driver.Wait(3.0f * kSwing);
        driver.afterFrame = {};
        EXPECT_GT(nearest, camera->nearPlane) << door << " swung at the player at " << testing::PrintToString(standAt);
        EXPECT_LT(shove, 0.02f) << door << " swung at the player at " << testing::PrintToString(standAt);
        // Nor does it leave the player wondering why it did not do as it was asked.
        EXPECT_THAT(said, testing::StartsWith("Step out of")) << door;
        if (swing.GetDoorState() == SwingDoor::DoorState::Opened) swing.CloseDoor();
        driver.Wait(kSwing);
    }
}

// A player who walks on into a door as it swings, having used it, is stopped by it as by a wall: neither the body nor
// the view gets into the leaf, from either side, straight on or at a slant, at a desk's or a slow machine's frame rate.
TEST_F(ClearanceTest, ADoorWalkedIntoAsItSwingsKeepsTheViewOut) {
    struct WalkInto {
        const char* door;
        StartPlace from;
        bool isOpenFirst;  ///< So that the use closes it.
    };
    std::vector<std::string> entered;
    for (const float rate : {20.0f, 60.0f}) {
        frameSeconds = 1.0f / rate;
        for (const auto& [door, from, isOpenFirst] : {
                 WalkInto{"/StaffDoor", {{-4.5f, 0.0f}, 90.0f}, false},
                 WalkInto{"/StaffDoor", {{-3.7f, 0.2f}, 270.0f}, false},
                 WalkInto{"/StaffDoor", {{-3.3f, 0.2f}, 280.0f}, true},
                 WalkInto{"/StaffDoor", {{-5.2f, -0.3f}, 80.0f}, true},
                 WalkInto{"/ToiletDoor", {{2.6f, 1.0f}, 90.0f}, false},
                 WalkInto{"/StockHatch", {{-7.4f, 0.6f}, 0.0f}, false},
                 WalkInto{"/CounterFlap", {{-3.1f, -0.6f}, 180.0f}, false},
                 WalkInto{"/CounterFlap", {{-3.1f, -2.2f}, 0.0f}, false},
             }) {
            for (const float slant : {-0.7f, 0.0f, 0.7f}) {
                Driver& driver = PlayFreeShop(from);
                SceneObject& leaf = Object(door).GetAllInChildren<SwingDoor>().front()->Object();
                SwingDoor& swing = *leaf.Get<SwingDoor>();
                if (isOpenFirst) {
                    swing.OpenDoor();
                    driver.Wait(kSwing);
                }
                const Ref<Camera> camera = Player::Instance->GetPlayerCamera();
                float nearest = std::numeric_limits<float>::infinity();
                driver.afterFrame = [&] {
                    const Vec3 eye = camera->Position();
                    nearest =
                        std::min(nearest, GapBetween(DrawnTriangles(leaf), {{{eye, eye, eye}, Vec3(0.0f), &leaf}}));
                };
                swing.Interact();
                driver.gestures.Drive({slant, 1.0f});
                driver.Wait(1.5f);
                driver.gestures.Drive(Vec2(0.0f));
                driver.Wait(0.5f);
                driver.afterFrame = {};
                if (nearest <= camera->nearPlane) {
                    entered.push_back(fmt::format("{} {} from ({}, {}) at {} frames a second, slant {}: {:.3f} m", door,
                                                  isOpenFirst ? "closed" : "opened", from.place.x, from.place.y, rate,
                                                  slant, nearest));
                }
            }
        }
    }
    EXPECT_THAT(entered, testing::IsEmpty());
}

// A door that gives way as it ends its swing has not ended it: only opened or shut may it be used again. A last step is
// long where the window is drawn in software, at a few frames a second.
TEST_F(ClearanceTest, ADoorComesToRestOnlyOpenedOrShut) {
    style = PlayStyle::Touch;
    std::set<std::string> usableAjar;
    for (const float rate : {8.0f, 15.0f, 60.0f}) {
        frameSeconds = 1.0f / rate;
        Driver& driver = PlayFreeShop(StartPlace{{-5.6f, 0.2f}, 90.0f});
        SceneObject& player = Player::Instance->Object();
        SceneObject& leaf = Object("/StaffDoor/BackPivot/Leaf");
        SwingDoor& door = *leaf.Get<SwingDoor>();
        const Quat shut = leaf.Rotation();
        door.Interact();
        driver.Wait(kSwing);
        const float wide = AngleBetween(leaf.Rotation(), shut);
        door.Interact();
        driver.Wait(kSwing);
        Vec2 about;
        driver.afterFrame = [&] {
            if (leaf.Tag() != kInteractableTag) return;
            const float rest = door.GetDoorState() == SwingDoor::DoorState::Opened ? wide : 0.0f;
            if (const float angle = AngleBetween(leaf.Rotation(), shut); std::abs(angle - rest) > 0.5f) {
                usableAjar.insert(fmt::format("{} at {} frames a second, the player about ({:.2f}, {:.2f})",
                                              EnumName(door.GetDoorState()), rate, about.x, about.y));
            }
        };
        // Here and there about the doorway, on either side, the player uses the door and walks about in its swing.
        std::mt19937 random(7);
        std::uniform_real_distribution<float> across(-5.4f, -2.8f), along(-0.6f, 0.9f), seconds(0.05f, 1.5f),
            drive(-1.0f, 1.0f);
        for (int round = 0; round < 2500; ++round) {
            if (round % 3 == 0) {
                driver.gestures.Drive(Vec2(0.0f));
                driver.Step();
                about = {across(random), along(random)};
                player.SetPosition({about.x, player.Position().y, about.y});
            }
            door.Interact();
            driver.gestures.Drive({drive(random), drive(random)});
            driver.Wait(seconds(random));
        }
        driver.afterFrame = {};
    }
    EXPECT_THAT(usableAjar, testing::IsEmpty());
}

// People let the player through, and yet the eye is never inside one of them: walked into from every side, walking into
// the player, or following it.
TEST_F(ClearanceTest, TheEyeIsNeverInsideAPerson) {
    constexpr Vec2 kInTheShop{0.5f, 2.5f};  // On the way from the entrance to the counter.
    Driver& driver = PlayFreeShop(StartPlace{kInTheShop, 0.0f});
    Add(fmt::format("- {{name: InTheWay, position: [{}, 0, {}]}}", kInTheShop.x, kInTheShop.y));
    const Ref<Camera> camera = Player::Instance->GetPlayerCamera();
    std::vector<Ref<SceneObject>> people{Object("/Risa")};
    std::set<std::string> entered;
    driver.afterFrame = [&] {
        const Vec3 eye = camera->Position();
        for (const Ref<SceneObject>& person : people) {
            const std::vector<DrawnTriangle> drawn = person ? DrawnTriangles(*person) : std::vector<DrawnTriangle>{};
            if (drawn.empty()) continue;
            if (GapBetween(drawn, {{{eye, eye, eye}, Vec3(0.0f), person.Get()}}) < camera->nearPlane)
                entered.insert(person->Name());
        }
    };
    const auto walkThrough = [&](const SceneObject& person) {
        for (const Vec2 side : {Vec2(1.0f, 0.0f), Vec2(-1.0f, 0.0f), Vec2(0.0f, 1.0f), Vec2(0.0f, -1.0f)}) {
            const Vec3 middle = person.Position();
            PutPlayer(driver, Vec2(middle.x, middle.z) + side);
            driver.LookAt(middle + kUp * 1.5f);
            driver.gestures.Drive({0.0f, 1.0f});
            driver.Wait(1.0f);
        }
        driver.gestures.Drive(Vec2(0.0f));
    };

    for (const char* name :
         {"customers/regular", "customers/george", "customers/schoolgirl", "customers/pop_fan", "customers/lady"}) {
        PutPlayer(driver, kInTheShop);
        driver.LookAt({kInTheShop.x, 1.5f, 6.0f});
        Template<Customer> source;
        source.Read(DataNode::Parse(name, name), {GetEngine().GetServices()});
        Customer& customer = CustomerManager::Instance->SpawnCustomer(source);
        people.emplace_back(customer.Object());
        driver.Step();
        customer.EnterStateRunToPosition(Object("/InTheWay"));
        driver.WaitFor(fmt::format("{} walking into the player", name), [&] {
            return customer._customerStateMachine.GetCurrentState()->Label() == "CustomerState_DoNothing";
        });
        walkThrough(customer.Object());
        customer.ExitStall();
    }

    // Risa comes out of the lift after the player, and stops short of it.
    Find<AutomaticSlidingDoor>("/LiftDoors").OpenDoor();
    PutPlayer(driver, {-4.8f, 0.0f});
    driver.Wait(6.0f);
    walkThrough(Object("/Risa"));

    EXPECT_THAT(entered, testing::IsEmpty());
}

/// Metres along the ray to the first of the triangles that it meets.
std::optional<float> FirstHit(const Vec3& origin, const Vec3& direction, const std::vector<DrawnTriangle>& triangles) {
    std::optional<float> first;
    for (const DrawnTriangle& triangle : triangles) {
        const auto& [a, b, c] = triangle.corners;
        const Vec3 ab = b - a, ac = c - a;
        const Vec3 across = glm::cross(direction, ac);
        const float determinant = glm::dot(ab, across);
        if (std::abs(determinant) < 1e-9f) continue;
        const Vec3 toOrigin = origin - a;
        const float u = glm::dot(toOrigin, across) / determinant;
        const Vec3 up = glm::cross(toOrigin, ab);
        const float v = glm::dot(direction, up) / determinant;
        const float distance = glm::dot(ac, up) / determinant;
        if (u >= 0.0f && v >= 0.0f && u + v <= 1.0f && distance > 0.0f && (!first || distance < *first))
            first = distance;
    }
    return first;
}

// Walked up to from the wall beside it, the rack shows a board at its end, and no shelf that runs away from the eye.
TEST_F(ClearanceTest, TheRackIsClosedAtItsEnds) {
    constexpr float kBoard = 0.03f;  // Metres, that the end's board and posts are deep.
    Driver& driver = PlayFreeShop(StartPlace{kInTheCorridor, 0.0f});
    const std::vector<DrawnTriangle> drawn = DrawnTriangles(Object("/Corridor/Rack"));
    const Aabb rack = BoundsOf(drawn);
    const Ref<Camera> camera = Player::Instance->GetPlayerCamera();
    int looks = 0;
    std::set<std::string> along;
    driver.afterFrame = [&] {
        const Vec3 eye = camera->Position();
        if (eye.z < rack.min.z || eye.z > rack.max.z || (eye.x > rack.min.x && eye.x < rack.max.x)) return;
        const float end = eye.x < rack.min.x ? rack.min.x : rack.max.x;
        for (float shelf = 0.15f; shelf < 1.8f; shelf += 0.5f) {
            const Vec3 inside{rack.Center().x, shelf, rack.Center().z};
            const Vec3 direction = glm::normalize(inside - eye);
            const float toEnd = (end - eye.x) / direction.x;
            const std::optional<float> hit = FirstHit(eye, direction, drawn);
            ++looks;
            if (!hit || *hit > toEnd + kBoard / std::abs(direction.x)) along.insert(fmt::format("{:.2f} m up", shelf));
        }
    };
    for (const float end : {rack.min.x, rack.max.x}) {
        const float outward = end < rack.Center().x ? -1.0f : 1.0f;
        driver.WalkTo({end + outward * 0.8f, 0.4f});
        driver.LookAt({end, 1.5f, rack.Center().z});
        for (const Vec2 drive : {Vec2(0.0f, 1.0f), Vec2(-0.7f, 0.7f), Vec2(0.7f, 0.7f), Vec2(0.0f, 1.0f)}) {
            driver.gestures.Drive(drive);
            driver.Wait(1.0f);
        }
        driver.gestures.Drive(Vec2(0.0f));
    }
    EXPECT_GT(looks, 100);
    EXPECT_THAT(along, testing::IsEmpty());
}

}  // namespace
}  // namespace quendrel
