/*
 * Stands the player before each thing in one table of stances and checks that the thing can be
 * used from there. StandingTest builds the shop and works out the start place from the thing's own
 * position, so a stance holds good if the thing is moved. ReachTest runs over the whole table,
 * aims at each spot and compares the selection and the HUD's prompt with the thing. MoppingTest
 * takes only the far stains, in two play styles, and cleans each with a single use. Both check the
 * distance as well, since a player who was pushed nearer would prove nothing about reach.
 */
#include "engine/data/AssetLibrary.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiText.h"
#include "player/interaction/InteractReceiver.h"
#include "player/interaction/PlayerInteractor.h"
#include "player/items/EquipableItem.h"
#include "player/items/EquipableSwitcher.h"
#include "player/movement/Player.h"
#include "shop/store/StoreManager.h"
#include "shop/tasks/TaskManager.h"
#include "shop/world/InteractableDirt.h"
#include "support/ShopTest.h"

namespace quendrel {
namespace {

/// Where a player stops in front of a thing that the night needs, and spots on what is drawn of it.
struct Stance {
    // Path in the scene; it is also what the names of the tests are made from.
    const char* thing;
    float distance;          ///< Metres along the floor, from the thing's origin to the player's.
    // At 0 the player looks along kForward, so the start place lies on the other side of the
    // thing, back from it by `distance`.
    float yaw;               ///< Degrees: the way the player faces it.
    // These are added to the position without the thing's rotation. MoppingTest aims at the first
    // one, so a row must have at least one.
    std::vector<Vec3> aims;  ///< From the thing's origin, in the shop's axes.
};

// GoogleTest finds this through the parameter's namespace and prints a failing stance with it,
// instead of the struct's raw bytes.
std::ostream& operator<<(std::ostream& out, const Stance& stance) {
    return out << stance.thing << " from " << stance.distance << " m";
}

// Stains from 1.7 m, which is farther than a player stops to mop; the rest from where one does stop.
const std::vector<Stance> kStances = {
    {"/LiftButton", 1.2f, 90, {{0, 0, 0}, {0, 0.06f, 0.045f}, {0, -0.06f, -0.045f}}},
    {"/LightSwitch", 1.0f, 90, {{0, 0, 0}, {0, 0.06f, 0.04f}, {0, -0.06f, -0.04f}}},
    {"/StaffDoor/BackPivot/Leaf", 1.3f, 90, {{0, 1.2f, 0}, {0, 0.3f, 0.45f}, {0, 1.9f, -0.45f}}},
    {"/StockHatch/Leaf", 1.1f, 0, {{0, 0.35f, 0}, {0.35f, 0.65f, 0}, {-0.35f, 0.05f, 0}}},
    {"/Mop", 1.0f, 180, {{0, 0, 0}, {0, 0.49f, -0.08f}, {0, -0.54f, 0.09f}}},
    {"/ExitDoor/Way", 1.1f, 180, {{0, 1.2f, 0.03f}, {0.35f, 1.0f, 0.075f}, {-0.4f, 0.2f, 0.02f}}},  // the push bar
    {"/CounterFlap/Leaf", 1.7f, 180, {{0, 0, 0}, {0.4f, 0, -0.25f}, {-0.4f, 0, 0.25f}}},
    {"/CounterFlap/Leaf", 1.2f, 0, {{0, 0, 0}, {0.4f, 0, 0.25f}, {-0.4f, 0, -0.25f}}},
    {"/EntranceSign", 1.4f, 0, {{0, 0, 0}, {0.15f, -0.08f, 0}, {0, 0.27f, 0}}},  // the nail
    {"/Dirt/Stain1", 1.7f, 180, {{0, 0, 0}, {0.25f, 0, 0}, {-0.25f, 0, 0.2f}}},
    {"/Dirt/Stain2", 1.7f, 0, {{0, 0, 0}, {0.25f, 0, 0}, {-0.25f, 0, -0.2f}}},
    {"/Dirt/Stain3", 1.7f, 0, {{0, 0, 0}, {0.25f, 0, 0}, {-0.25f, 0, -0.2f}}},
    {"/Dirt/Stain1", 1.3f, 180, {{0.25f, 0, -0.25f}, {-0.25f, 0, -0.25f}}},  // its far side
    {"/Stools/Stool1", 1.2f, 270, {{0, 0.47f, 0}, {0.14f, 0.45f, 0.05f}, {-0.14f, 0.45f, -0.05f}}},
    {"/Stools/Stool4", 1.2f, 90, {{0, 0.47f, 0}, {-0.14f, 0.45f, 0.05f}, {0.14f, 0.45f, -0.05f}}},
    {"/CupBox", 1.0f, 180, {{0, 0.11f, 0.15f}, {0.11f, 0.2f, -0.06f}, {-0.11f, 0.2f, -0.06f}}},  // its cups
    {"/LidBox", 1.0f, 180, {{0, 0.11f, 0.15f}, {0.11f, 0.2f, -0.06f}, {-0.11f, 0.2f, -0.06f}}},
    {"/MilkTeaContainer", 1.1f, 180, {{0, 0.45f, 0.16f}, {0, 0.29f, 0.26f}, {0, 0.33f, 0.25f}}},  // its spout
    {"/TaroTeaContainer/CupArea", 1.1f, 180, {{0, 0.004f, 0}, {0.1f, 0.004f, 0.08f}, {0, 0.004f, -0.1f}}},
    {"/CupUnderTheSpout", 0.8f, 180, {{0, 0.06f, 0}, {0.03f, 0, 0.04f}, {-0.03f, -0.04f, 0.04f}}},
    {"/HandOver", 1.1f, 0, {{0, 0, 0}, {-0.4f, 0, 0.15f}, {-0.35f, 0, -0.15f}}},
    {"/CupOnTheCounter", 1.1f, 0, {{0, 0.06f, 0}, {0.03f, 0, -0.04f}, {-0.03f, -0.04f, -0.04f}}},
    {"/Bell", 1.05f, 0, {{0, 0.09f, 0}, {0.04f, 0.03f, -0.04f}, {-0.04f, 0.01f, 0.04f}}},
    {"/Coin", 1.1f, 0, {{0.015f, 0, 0}, {0.035f, 0, 0.02f}}},
    {"/Note", 1.1f, 0, {{0, -0.005f, 0}, {0.06f, -0.005f, 0.035f}}},
    {"/TrashCan", 1.3f, 225, {{0, 0.69f, 0}, {0.18f, 0.66f, -0.18f}, {-0.18f, 0.66f, 0.18f}}},  // its rim
    {"/Risa", 1.1f, 45, {{0, 1.45f, 0}, {0, 1.0f, 0}, {0, 0.3f, 0}}},
};

class StandingTest : public ShopTest {
protected:
    /// The player stands as the stance says, with everything that the night needs out at once: the stains, the way
    /// home, unlocked stools and sign, money in the tray, and a cup under a spout and on the counter.
    Driver& Stand(const Stance& stance) {
        // The place is worked out inside the callback because the things have to be there first:
        // /Coin, /Note and both cups are stances of their own, and they exist only once Add has
        // run.
        return PlayFreeShop([&] {
            Add(R"(
- {name: CupUnderTheSpout, template: items/cup, position: [-1, 0.978, -3.34]}
- {name: CupOnTheCounter, template: items/cup, position: [0.35, 1.074, -1.4]}
- {name: Coin, template: money/coin, position: [-0.9, 1.08, -1.4]}
- {name: Note, template: money/note_10, position: [-0.75, 1.08, -1.35]}
)");
            Object("/Dirt").SetActive(true);
            Object("/ExitDoor/Way").SetActive(true);
            const Vec3 thing = Object(stance.thing).Position();
            // From the thing, step back against the way the player will face. With yaw 0 and 1.4
            // m, as for the entrance sign, that is the sign's position less 1.4 times kForward.
            // The height is dropped, as the start place is a point on the floor.
            const Vec3 ahead = AngleAxis(stance.yaw, kUp) * kForward;
            return std::optional<StartPlace>(
                {{thing.x - ahead.x * stance.distance, thing.z - ahead.z * stance.distance}, stance.yaw});
        });
    }

    // ReachTest calls this after Stand, and lets half a second pass before it reads any prompt.
    void Unlock() {
        TaskManager::Instance->AddTask(Use<AssetLibrary>().Load<TaskSO>("Tasks/change_signage"));
        StoreManager::Instance->SetStoreState(StoreManager::StoreState::Close);
    }

    /// Along the floor, from the player.
    float DistanceTo(std::string_view path) {
        const Vec3 thing = Object(path).Position();
        // Height is left out, as it is in Stance::distance, so that a stain on the floor and a
        // switch on the wall are measured alike.
        return glm::distance(Vec2(thing.x, thing.z),
                             Vec2(Player::Instance->Position().x, Player::Instance->Position().z));
    }

    // Compares addresses, so a selected child or parent of the thing does not count.
    bool IsSelected(std::string_view path) {
        return Player::Instance->GetPlayerInteractor()->GetSelectedInteractable().Get() == &Object(path);
    }

    /// What the HUD names; empty while it names nothing.
    std::string Prompt() {
        const UiText& text = Find<UiText>("/Hud/Prompt/Text");
        // The text may be running while its group is faded out, so both are asked. The text must
        // have a CanvasGroup above it, for the result is used without a check.
        const bool isShown = text.IsRunning() && text.Object().GetInParents<CanvasGroup>()->Alpha() > 0.0f;
        return isShown ? text.Text() : "";
    }
};

class ReachTest : public StandingTest, public testing::WithParamInterface<Stance> {};

TEST_P(ReachTest, TheCrosshairAnywhereOnAThingSelectsItAndShowsItsName) {
    const Stance& stance = GetParam();
    Driver& driver = Stand(stance);
    Unlock();
    driver.Wait(0.5f);
    // Colliders may move the player off the chosen place. Ending up nearer would make the reach
    // easier than the stance says, so at 1.2 m anything up to 1.18 m fails; farther off is only
    // harder and is let through.
    ASSERT_GT(DistanceTo(stance.thing), stance.distance - 0.02f) << "Pushed nearer";
    const std::string name = Find<InteractReceiver>(stance.thing).GetInteractPromptString();
    // Prompt gives an empty string when nothing is shown, so an empty name would match a missing
    // prompt.
    ASSERT_FALSE(name.empty());
    for (const Vec3& aim : stance.aims) {
        driver.LookAt(Object(stance.thing).Position() + aim);
        // Lets some frames pass, so that the selection and the HUD can follow the new aim.
        driver.Wait(0.2f);
        EXPECT_TRUE(IsSelected(stance.thing)) << "aiming at " << testing::PrintToString(aim);
        EXPECT_EQ(Prompt(), name) << "aiming at " << testing::PrintToString(aim);
    }
}

// "/LiftButton" at 1.2 m becomes "LiftButtonFrom120cm". Names must be unique within a suite, so
// two rows for the same thing need distances that differ by at least a whole centimetre after
// rounding, as the two of /CounterFlap/Leaf do with 170 and 120.
std::string NameOf(const Stance& stance) {
    std::string name = fmt::format("{}From{}cm", stance.thing, std::lround(stance.distance * 100.0f));
    // GoogleTest takes only letters, digits and underscores in a name, so the slashes go. The cast
    // is there because isalnum is undefined for a negative char.
    std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
    return name;
}

INSTANTIATE_TEST_SUITE_P(, ReachTest, testing::ValuesIn(kStances), [](const auto& test) { return NameOf(test.param); });

class MoppingTest : public StandingTest, public testing::WithParamInterface<std::tuple<Stance, PlayStyle>> {};

TEST_P(MoppingTest, AStrokeFromWhereTheStainIsInReachCleansIt) {
    const Stance& stance = std::get<Stance>(GetParam());
    // Set before Stand, which starts the play.
    style = std::get<PlayStyle>(GetParam());
    Driver& driver = Stand(stance);
    TaskManager::Instance->AddTask(Use<AssetLibrary>().Load<TaskSO>("Tasks/clean_floor"));
    EquipableSwitcher::Instance->TryEquipNewItem(Use<AssetLibrary>().Load<EquipableItem>("items/mop"));
    driver.Wait(0.5f);
    // For the stains used here the first aim is the stain's own origin.
    driver.LookAt(Object(stance.thing).Position() + stance.aims.front());
    driver.Wait(0.2f);
    ASSERT_GT(DistanceTo(stance.thing), stance.distance - 0.02f);
    // One use only, then time for the stroke to end: a stain that needed a second stroke would
    // fail.
    driver.Use();
    driver.Wait(2.5f);
    EXPECT_TRUE(Find<InteractableDirt>(stance.thing).GetIsCleaned());
}

// Keeps Stain1, Stain2 and Stain3 at 1.7 m and drops the nearer row of Stain1 at 1.3 m. The bound
// is a float like the table's, so exactly 1.7f passes.
std::vector<Stance> StainsFromAfar() {
    std::vector<Stance> stains;
    std::ranges::copy_if(kStances, std::back_inserter(stains), [](const Stance& stance) {
        return std::string_view(stance.thing).starts_with("/Dirt/") && stance.distance >= 1.7f;
    });
    return stains;
}

INSTANTIATE_TEST_SUITE_P(, MoppingTest,
                         testing::Combine(testing::ValuesIn(StainsFromAfar()),
                                          testing::Values(PlayStyle::Touch, PlayStyle::Desk)),
                         [](const auto& test) {
                             // Each stain is played in both styles, six tests in all, and without
                             // the style at the end two of them would share a name.
                             return NameOf(std::get<Stance>(test.param)) +
                                    std::string(EnumName(std::get<PlayStyle>(test.param)));
                         });

}  // namespace
}  // namespace quendrel
