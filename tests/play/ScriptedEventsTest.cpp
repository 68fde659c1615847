/*
 * Sets off the scripted scenes of the lift and of the lady at the entrance in a free shop, and
 * checks who speaks, where everyone ends up and when the player has control again. A scene is
 * started by switching on its object, and for the lady also by running towards the sign until she
 * appears. Converse then plays the talk through and gives back its title, which tells which talk
 * it was.
 */
#include "engine/input/Input.h"
#include "player/interaction/InteractReceiver.h"
#include "player/movement/Player.h"
#include "player/movement/PlayerMovement.h"
#include "player/state/PauseManager.h"
#include "shop/dialogue/InteractableDialogue.h"
#include "shop/npc/Customer.h"
#include "shop/npc/Risa.h"
#include "support/ShopTest.h"

namespace quendrel {
namespace {

class ScriptedEventsTest : public ShopTest {
protected:
    // Handed to Converse as the answer to the lady.
    static constexpr std::size_t kAccept = 0;
    static constexpr std::size_t kRefuse = 1;

    static bool IsFree() { return !Player::Instance->GetPlayerMovement()->IsTakenOver(); }

    /// Holds the keys that make for the entrance at a run, until the lady has been set off.
    Customer& RunAtTheSign(Driver& driver) {
        // The shop must have no customer before this: the wait below ends at the first one found,
        // and that one is taken for the lady.
        Object("/LadyTrigger").SetActive(true);
        // No key is let go here, so the player runs on until the caller calls LetGo.
        for (const Key key : {Key{'w'}, Key::LeftShift}) Use<Input>().Feed(KeyEvent{key, true});
        driver.WaitFor("the lady", [this] { return !FindAll<Customer>().empty(); });
        return *FindAll<Customer>().front();
    }

    void LetGo() { Use<Input>().Feed(FocusLostEvent{}); }
    // Within one degree of the pivot's unturned rotation.
    bool IsDoorShut() { return AngleBetween(Object("/EntranceDoor/Pivot").LocalRotation(), kNoRotation) < 1.0f; }
};

TEST_F(ScriptedEventsTest, TheLiftOpensAndRisaGoesAheadEvenIfSheIsSpokenToAsItBegins) {
    Driver& driver = PlayFreeShop();
    // Risa is selected before the scene is switched on, so that the use falls at its very
    // beginning. The title must still be the lift's.
    driver.Select("/Risa");
    Object("/LiftScene").SetActive(true);
    driver.Use();
    driver.Wait(8.0f);
    EXPECT_EQ(Converse(driver), "Lift");

    driver.WaitFor("control", IsFree);
    driver.Wait(8.0f);
    EXPECT_THAT(Object("/Risa").Position(), IsNear(Object("/LiftScene/RisaWaits").Position(), 0.2f));
    driver.Use("/Risa");
    EXPECT_EQ(Converse(driver), "RisaInTheCorridor");
    driver.WaitFor("control", IsFree);
}

TEST_F(ScriptedEventsTest, RefusedTheLadyLeavesAndFreesTheWayToTheSign) {
    Driver& driver = PlayFreeShop(StartPlace{{0.0f, 0.0f}, 0.0f});
    // Held by a Ref, as the test waits for her to be destroyed and then asks whether the Ref is
    // empty.
    const Ref<Customer> lady = RunAtTheSign(driver);
    driver.Wait(1.0f);
    LetGo();
    EXPECT_THAT(lady->Position(), IsNear(Object("/LadyTrigger/Doorstep").Position(), 0.2f));
    // Place() is a point on the floor, so its y is the z of the shop.
    EXPECT_GT(lady->Position().z - driver.Place().y, 0.9f);
    EXPECT_FALSE(IsDoorShut());

    EXPECT_EQ(Converse(driver, kRefuse), "Lady");
    driver.WalkTo({1.4f, 3.8f});
    driver.Select("/EntranceSign");
    driver.WaitFor("her to be gone", [&] { return !lady; });
    EXPECT_TRUE(IsDoorShut());
    EXPECT_TRUE(FindAll<Customer>().empty());
}

TEST_F(ScriptedEventsTest, AcceptedSheQueuesOnceEvenAfterAPauseInTheScare) {
    Driver& driver = PlayFreeShop(StartPlace{{0.0f, 0.0f}, 0.0f});
    Customer& lady = RunAtTheSign(driver);
    LetGo();
    // Opened as soon as the lady has been set off, and left open for 20 seconds, so that the pause
    // falls within the scare.
    PauseManager::Instance->OpenMenu();
    driver.Wait(20.0f);
    driver.Press("/Menus/Pause/Entries/Play");
    EXPECT_EQ(Converse(driver, kAccept), "Lady");

    // Back and forth over the same ground while she is on her way; her order must still hold one
    // drink at the end.
    for (const float z : {-0.4f, 1.0f, -0.4f}) driver.WalkTo({-1.0f, z});
    driver.WaitFor("her to reach the counter", [&] { return lady.Object().Tag() == kInteractableTag; });
    driver.Use(lady.Object());
    EXPECT_EQ(Converse(driver), "LadyOrder");
    EXPECT_EQ(lady.GetOrder().size(), 1U);
    driver.WaitFor("the door to shut", [this] { return IsDoorShut(); });
}

TEST_F(ScriptedEventsTest, ThePauseButtonIsShownOnlyWhileAPressWouldPause) {
    // The two ways in which control is taken: an ordinary talk with Risa, and the scare with the
    // lady. Each gets a new shop, so the references below are taken anew.
    for (const bool isScare : {false, true}) {
        Driver& driver = isScare ? PlayFreeShop(StartPlace{{0.0f, 0.0f}, 0.0f}) : PlayFreeShop();
        const SceneObject& button = Object("/Interface/Controls/Pause");
        const PlayerMovement& movement = *Player::Instance->GetPlayerMovement();
        int refusingFrames = 0;
        int shownWhileRefused = 0;
        driver.afterFrame = [&] {
            const bool isRefused = movement.IsTakenOver() || PauseManager::Instance->GetIsMenuOpened();
            refusingFrames += isRefused;
            shownWhileRefused += isRefused && button.IsActive();
        };

        if (isScare) {
            RunAtTheSign(driver);
            LetGo();
            EXPECT_EQ(Converse(driver, kRefuse), "Lady");
        } else {
            driver.Use("/Risa");
            Converse(driver);
        }
        driver.WaitFor("control", IsFree);
        // Opening and closing the menu here puts frames with an open menu into the count too.
        driver.Press("/Interface/Controls/Pause");
        driver.Press("/Menus/Pause/Entries/Play");
        driver.WaitFor("the pause to be over", [] { return !PauseManager::Instance->GetIsMenuOpened(); });
        driver.Step();
        // Keeps the zero below from being empty: the button must have been watched through more
        // than 60 frames that refuse a pause.
        EXPECT_GT(refusingFrames, 60);
        EXPECT_EQ(shownWhileRefused, 0);
        // The callback refers to locals of this round, so it must be gone before they are.
        driver.afterFrame = nullptr;

        driver.Press("/Interface/Controls/Pause");
        EXPECT_TRUE(PauseManager::Instance->GetIsMenuOpened());
    }
}

}  // namespace
}  // namespace quendrel
