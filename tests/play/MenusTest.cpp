/*
 * Walks through the menus of the main menu and of the paused shop by pressing controls and keys,
 * and checks which screens are left, whether the game stands still and what the settings hold.
 * Settled is the usual yardstick: it lets the fades run out and sums up the visible screens in one
 * string. The tests of MenusTest run in both styles of play, while those of MenuScreensTest, which
 * look at fades, highlights and layout, run once. Options that a scene must start with are set
 * before it is played.
 */
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/OnScreenButton.h"
#include "engine/ui/OnScreenStick.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiImage.h"
#include "shell/menus/OptionsUI.h"
#include "shell/scenes/Loader.h"
#include "support/ShopTest.h"

namespace quendrel {
namespace {

// Ends in a slash because the name of a row is appended to it directly.
const std::string kRows = "/Menus/Options/Dialog/Body/";
constexpr const char* kBack = "/Menus/Options/Dialog/Buttons/Back";
constexpr const char* kYes = "/Menus/Quit/Dialog/Buttons/Yes";
constexpr const char* kNo = "/Menus/Quit/Dialog/Buttons/No";

class MenusTest : public ShopTest, public testing::WithParamInterface<PlayStyle> {
protected:
    // The style is set here, so it is in place before the body of a test plays its first scene.
    MenusTest() { style = GetParam(); }

    /// The screens that are active once every fade has had its time, with a '?' after one that is not all there.
    std::string Settled() {
        // Names are joined without a gap, so a comparison with one name also proves that no other
        // screen is active. "Options" means one whole screen, "Options?" one that is half faded or
        // takes no presses, "MainOptions" two at once, and "" none.
        Run(1.0f);
        std::string names;
        for (const Ref<MenuScreen>& screen : FindAll<MenuScreen>()) {
            const bool works = screen->Object().GetInChildren<UiButton>()->IsInteractable();
            names += screen->Object().Name() + (works && screen->Get<CanvasGroup>()->Alpha() == 1.0f ? "" : "?");
        }
        return names;
    }

    // Any scale below 1 counts as paused; it need not be zero.
    bool IsPaused() { return Use<Clock>().TimeScale() < 1.0f; }
    std::string ValueOf(const std::string& row) { return Find<UiText>(kRows + row + "/Value").Text(); }

    // The label is compared as a whole, and its parent is pressed, as that is the entry in the
    // list. FAIL leaves only this helper, so the test itself goes on after a missing option.
    void Pick(Driver& driver, const std::string& row, std::string_view option) {
        driver.Press(kRows + row + "/Dropdown");
        for (const auto& label : Object(kRows + row + "/Dropdown/List").GetAllInChildren<UiText>()) {
            if (label->Text() == option) return driver.Press(label->Object().Parent());
        }
        FAIL() << row << " does not offer " << option;
    }

    /// Presses the controls, shown or not, and the pause key, in no order and with hardly a breath between.
    void Hammer(Driver& driver, Random& random, const std::vector<std::string>& controls) {
        for (int blows = random.Integer(5, 40); blows > 0; --blows) {
            if (random.Integer(0, 3) == 0) driver.gestures.Tap(Key::Escape);
            // The centre is worked out even for a hidden control, so a tap can land on whatever
            // else lies there, as with a hasty player.
            const Vec2 spot = Use<Ui>().FrameOf(Object(random.Pick(controls))).Centre();
            const Ref<SceneObject> hit = Use<Ui>().ControlAt(spot);
            // Spots without a control are passed over. So is Yes, which would quit the game, and
            // so are dropdowns, whose open lists would cover the other controls.
            if (hit && hit != &Object(kYes) && !hit->Get<UiDropdown>()) driver.gestures.Tap(spot);
            Step(random.Integer(0, 9));
        }
    }
};

INSTANTIATE_TEST_SUITE_P(, MenusTest, testing::Values(PlayStyle::Touch, PlayStyle::Desk),
                         [](const auto& test) { return std::string(EnumName(test.param)); });

TEST_P(MenusTest, TheMainMenuLeadsToItsScreensAndBackAndIntoTheShop) {
    Driver& driver = Play("MainMenu");
    driver.Press("/Menus/Main/Entries/Options");
    EXPECT_EQ(Settled(), "Options");
    driver.Press(kBack);
    EXPECT_EQ(Settled(), "Main");
    driver.Press("/Menus/Main/Entries/Quit");
    EXPECT_EQ(Settled(), "Quit");
    driver.Press(kNo);
    EXPECT_EQ(Settled(), "Main");

    driver.Press("/Menus/Main/Entries/Play");
    // The loading scene may come up to 1.1 seconds after the press, to give the menu time to fade,
    // and it lasts a single step: the next one must already show the shop. The scene is asked for
    // anew each time, since it is replaced in between.
    ASSERT_TRUE(RunUntil([this] { return Use<Scene>().Name() == "LoadingScene"; }, 1.1f));
    Step();
    EXPECT_EQ(Use<Scene>().Name(), "Quendrel");
    EXPECT_FALSE(Use<Application>().IsQuitting());
}

TEST_P(MenusTest, CancelClosesAScreenOfTheMainMenuOnceItIsFullyShown) {
    Driver& driver = Play("MainMenu");
    for (const std::string screen : {"Options", "Quit"}) {
        driver.Press("/Menus/Main/Entries/" + screen);
        // At 0.35 seconds the screen is still fading in, so the first tap must be ignored. Settled
        // then gives it the time it needs, and the second tap closes it.
        Run(0.35f);
        driver.gestures.Tap(Key{'q'});
        EXPECT_EQ(Settled(), screen);
        driver.gestures.Tap(Key{'q'});
        EXPECT_EQ(Settled(), "Main");
    }
}

TEST_P(MenusTest, NoControlOfTheMainMenuIsDead) {
    Driver& driver = Play("MainMenu");
    driver.Press("/Menus/Main/Entries/Wishlist");
    EXPECT_TRUE(Object("/Menus/Main/Thanks").IsActive());

    // Privacy comes twice, to show that a notice can be opened again after it has been closed.
    for (const std::string notice : {"Privacy", "Support", "Privacy"}) {
        driver.Press("/Menus/Main/Links/" + notice);
        driver.Press("/Menus/" + notice + "/Dialog/Buttons/Close");
        EXPECT_FALSE(Object("/Menus/" + notice).IsActive());
    }

    driver.Press("/Menus/Main/Entries/Options");
    EXPECT_FALSE(Object(kRows + "Language/StandingRemark").IsActiveSelf());
    // The pick brings up the remark, which must not be there before.
    Pick(driver, "Language", "Deutsch");
    EXPECT_TRUE(Object(kRows + "Language/StandingRemark").IsActive());
}

TEST_P(MenusTest, TheLanguageRowNamesTheLanguageOfTheTextsBeforeAndAfterAPick) {
    // Must be set before the menu is played, so that its texts start in Japanese.
    options.language = "ja";
    const std::string caption = kRows + "Language/Dropdown/Caption";
    Driver& driver = Play("MainMenu");
    driver.Press("/Menus/Main/Entries/Options");
    EXPECT_EQ(Settled(), "Options");
    EXPECT_EQ(Find<UiText>(caption).Text(), "日本語");
    Pick(driver, "Language", "Deutsch");
    // The pick leaves the texts as they are in this run, so the caption must go on naming Japanese
    // while the remark stands beside it. The shop played below, without a restart, has to say the
    // same.
    EXPECT_EQ(Find<UiText>(caption).Text(), "日本語");
    EXPECT_TRUE(Object(kRows + "Language/StandingRemark").IsActive());

    Driver& shop = PlayFreeShop();
    shop.Pause();
    shop.Press("/Menus/Pause/Entries/Options");
    EXPECT_EQ(Settled(), "Options");
    EXPECT_EQ(Find<UiText>(caption).Text(), "日本語");
}

TEST_P(MenusTest, ThePauseScreenLeadsToOptionsBackToTheGameAndOut) {
    Driver& driver = PlayFreeShop();
    const SceneObject& crosshair = Object("/Hud/Crosshair");
    int crosshairsWhilePaused = 0;
    // Looks at each frame, the ones during fades included, as a crosshair that flashed up for a
    // moment would be missed by the checks at the end. The condition adds 0 or 1.
    driver.afterFrame = [&] { crosshairsWhilePaused += IsPaused() && crosshair.IsActive(); };
    driver.Pause();
    driver.Press("/Menus/Pause/Entries/Options");
    EXPECT_EQ(Settled(), "Options");
    driver.Press(kBack);
    EXPECT_EQ(Settled(), "Pause");
    EXPECT_TRUE(IsPaused());
    driver.Press("/Menus/Pause/Entries/Play");
    EXPECT_EQ(Settled(), "");
    EXPECT_FALSE(IsPaused());
    EXPECT_EQ(crosshairsWhilePaused, 0);
    EXPECT_TRUE(crosshair.IsActive());
    driver.afterFrame = nullptr;

    driver.Pause();
    driver.Press("/Menus/Pause/Entries/Quit");
    driver.Press(kYes);
    // The game quits between 0.9 and 1.1 seconds after Yes, and not at once.
    Run(0.9f);
    EXPECT_FALSE(Use<Application>().IsQuitting());
    Run(0.2f);
    EXPECT_TRUE(Use<Application>().IsQuitting());
}

TEST_P(MenusTest, ThePauseKeyClosesOnlyTheScreenOnTop) {
    Driver& driver = PlayFreeShop();
    driver.Pause();
    driver.Press("/Menus/Pause/Entries/Options");
    // This tap follows right on the press that opens the options, yet the next line still needs a
    // dropdown on that screen. The second tap comes just after the press on the dropdown. Together
    // they may close the options but not the pause screen as well, which would leave an empty
    // string.
    driver.gestures.Tap(Key::Escape);
    driver.Press(kRows + "Mode/Dropdown");
    driver.gestures.Tap(Key::Escape);
    EXPECT_EQ(Settled(), "Pause");

    driver.Press("/Menus/Pause/Entries/Options");
    Pick(driver, "Mode", "Maximised window");
    EXPECT_EQ(Use<Display>().Mode(), ScreenMode::MaximizedWindow);
    // With the options on top of the pause screen, the first press of the key must lead to "Pause"
    // and only the second back to the game.
    for (const char* next : {"Pause", ""}) {
        driver.Pause();
        EXPECT_EQ(Settled(), next);
    }
    EXPECT_FALSE(IsPaused());
}

TEST_P(MenusTest, TheNoteGreetsThePlayerOnceAfterTheShift) {
    Driver& driver = Play("MainMenu");
    EXPECT_EQ(log.Take(LogLevel::Info, "advert"), 0);
    // The last argument asks for the note. The advert is logged with it, once, and not with the
    // plain main menu above.
    Loader::Load(GetEngine().GetServices(), Loader::Scenes::MainMenu, true);
    EXPECT_EQ(Settled(), "Note");
    EXPECT_EQ(log.Take(LogLevel::Info, "advert"), 1);

    driver.Press("/Menus/Note/Dialog/Buttons/Exit");
    // The question to quit was asked from the note, so No must lead back there and not to the main
    // screen.
    driver.Press(kNo);
    EXPECT_EQ(Settled(), "Note");
    driver.Press("/Menus/Note/Dialog/Buttons/Menu");
    EXPECT_EQ(Settled(), "Main");

    // Played again without being asked for, the note must stay away.
    Play("MainMenu");
    EXPECT_EQ(Settled(), "Main");
}

TEST_P(MenusTest, VolumesAndSensitivitySurviveARestart) {
    Driver& driver = Play("MainMenu");
    driver.Press("/Menus/Main/Entries/Options");
    const auto press = [&driver](const std::string& button, int times) {
        while (times-- > 0) driver.Press(kRows + button);
    };
    // The volume stops at 10, so eleven presses reach the top and two back give 8; without the
    // stop, the result would depend on the start. Music comes down five steps from 8 to 3, and the
    // sensitivity goes up two from 5 to 7.
    press("Volume/More", 11);
    press("Volume/Less", 2);
    press("Music/Less", 5);
    press("Sensitivity/More", 2);

    // After the restart the values are read in the shop's options and not in the main menu's, so
    // they have to come from what was stored and hold for both.
    Restart();
    Driver& again = PlayFreeShop();
    again.Pause();
    again.Press("/Menus/Pause/Entries/Options");
    EXPECT_EQ(Settled(), "Options");
    EXPECT_EQ(ValueOf("Volume"), "8");
    EXPECT_EQ(ValueOf("Music"), "3");
    EXPECT_EQ(ValueOf("Sensitivity"), "7");
}

TEST_P(MenusTest, AChosenResolutionChangesTheWindowAndEveryControlStaysOnIt) {
    // Set before the menu is played, so that there is a real picture to measure. Drawing at every
    // step is switched off, as only the screenshots need one.
    options.display.kind = DisplayKind::Offscreen;
    Use<Renderer>().drawsEveryStep = false;
    Driver& driver = Play("MainMenu");
    driver.Press("/Menus/Main/Entries/Options");
    for (const Int2 size : {Int2(1024, 768), Int2(960, 540)}) {
        Pick(driver, "Resolution", fmt::format("{}x{}", size.x, size.y));
        Step();
        // Measures the picture itself, and not just the size that the settings claim.
        EXPECT_EQ(Use<Renderer>().Screenshot().size, size);
        // Buttons on hidden screens count too, as they must be in place when their screen opens. A
        // frame lies wholly on the screen when both its corners do.
        for (const auto& visual : Object("/Menus").GetAllInChildren<ButtonVisual>(Search::InactiveToo)) {
            const UiFrame frame = Use<Ui>().FrameOf(visual->Object());
            const UiFrame screen = Use<Ui>().ScreenFrame();
            EXPECT_TRUE(screen.Contains(frame.origin) && screen.Contains(frame.Max())) << visual->Label();
        }
    }
}

TEST_P(MenusTest, ARefusedResolutionLeavesTheWindowAndTheDropdownAsTheyWere) {
    options.display.size = {9000, 720};  // On offer as the present size, but too wide to go back to.
    Driver& driver = Play("MainMenu");
    driver.Press("/Menus/Main/Entries/Options");
    Pick(driver, "Resolution", "1024x768");
    // The first pick is accepted, so 1024x768 is what the refusal must leave: in the window, and
    // in the caption, which must not keep the text of the entry just pressed.
    Pick(driver, "Resolution", "9000x720");
    EXPECT_EQ(log.Take(LogLevel::Warning, "refuses the resolution"), 1);
    EXPECT_EQ(Use<Display>().Size(), Int2(1024, 768));
    EXPECT_EQ(Find<UiText>(kRows + "Resolution/Dropdown/Caption").Text(), "1024x768");
}

TEST_P(MenusTest, HammeringLeavesOneWholeScreenOfTheMainMenu) {
    Driver& driver = Play("MainMenu");
    // The main menu opens from black for about three seconds; the blows start only after that.
    driver.Wait(3.5f);
    // A fixed seed gives the same blows in each run, so a failing round can be repeated.
    Random random(5);
    for (int round = 0; round < 20; ++round) {
        Hammer(driver, random, {"/Menus/Main/Entries/Options", "/Menus/Main/Entries/Quit", kBack, kNo});
        // A question mark or two names run together match none of these, so a screen stuck in its
        // fade fails as well.
        ASSERT_THAT(Settled(), testing::AnyOf("Main", "Options", "Quit")) << "round " << round;
    }
}

TEST_P(MenusTest, HammeringNeverLeavesTheGamePausedWithoutAScreen) {
    Driver& driver = PlayFreeShop();
    Random random(5);
    for (int round = 0; round < 20; ++round) {
        Hammer(driver, random,
               {"/Menus/Pause/Entries/Play", "/Menus/Pause/Entries/Options", "/Menus/Pause/Entries/Quit", kBack, kNo});
        const std::string shown = Settled();
        ASSERT_THAT(shown, testing::AnyOf("", "Pause", "Options", "Quit")) << "round " << round;
        // Ties the two together in both directions: no pause without a screen, and no screen over
        // a running game. The background must follow the pause too.
        ASSERT_EQ(IsPaused(), !shown.empty()) << "round " << round;
        ASSERT_EQ(Object("/Menus/Background").IsActive(), IsPaused());
    }
}

class MenuScreensTest : public ShopTest {
protected:
    // The step lets the interface take in the move. The mouse then stays where it is, and whatever
    // later appears at that spot appears under it.
    void RestMouseOn(const std::string& path) {
        Use<Input>().Feed(PointerEvent{PointerPhase::Move, kMousePointer, Use<Ui>().FrameOf(Object(path)).Centre()});
        Step();
    }
};

TEST_F(MenuScreensTest, TheMainMenuOpensFromBlackEvenAfterAPause) {
    // Stands for a clock left nearly still by a pause. The fade must not follow it, or the menu
    // would stay black.
    Use<Clock>().SetTimeScale(0.000005f);
    Play("MainMenu");
    // The fader is still solid at 1.9 seconds, still there at 2.9 and gone by 3.1.
    Run(1.9f);
    EXPECT_EQ(Find<CanvasGroup>("/Fader").Alpha(), 1.0f);
    Run(1.0f);
    EXPECT_TRUE(Object("/Fader").IsActive());
    Run(0.2f);
    EXPECT_FALSE(Object("/Fader").IsActive());
}

TEST_F(MenuScreensTest, AnEntryThatAppearsUnderTheMouseDoesNotStayLit) {
    const std::string label = "/Menus/Main/Entries/Options/Label";
    Play("MainMenu");
    // Taken before the mouse is anywhere near, as the colour to compare with.
    const Color rest = Find<UiText>(label).tint;
    RestMouseOn(label);

    // Played anew, the entry comes up under a mouse that has not moved. It must light up even so,
    // and go back to its colour once the mouse leaves.
    Play("MainMenu");
    Run(3.5f);
    EXPECT_NE(Find<UiText>(label).tint, rest);
    RestMouseOn("/Menus/Main/Heading");
    EXPECT_EQ(Find<UiText>(label).tint, rest);
}

TEST_F(MenuScreensTest, AnEntryThatThePauseKeyHidesUnderTheMouseDoesNotStayLit) {
    const std::string label = "/Menus/Pause/Entries/Options/Label";
    Driver& driver = PlayFreeShop();
    const Color rest = Find<UiText>(label).tint;
    driver.gestures.Tap(Key::Escape);
    Run(0.5f);
    RestMouseOn(label);
    // Makes sure that the entry was lit, or the last check would pass without testing anything.
    EXPECT_NE(Find<UiText>(label).tint, rest);
    // The key hides the entry while the mouse stays put, so no move tells the label that the mouse
    // has left; it has to lose its colour by being hidden.
    driver.gestures.Tap(Key::Escape);
    Run(0.5f);
    EXPECT_EQ(Find<UiText>(label).tint, rest);
}

TEST_F(MenuScreensTest, NothingOfThePauseScreenLiesOverAControlOnAnyScreen) {
    const auto overlap = [](const UiFrame& one, const UiFrame& other) {
        // The overlap runs from the larger of the near corners to the smaller of the far ones.
        // Spans from 0 to 10 and from 8 to 20 share 2; from 0 to 10 and from 10 to 20 they share
        // 0, and merely touching does not count.
        const Vec2 shared = glm::min(one.Max(), other.Max()) - glm::max(one.origin, other.origin);
        return shared.x > 0.0f && shared.y > 0.0f;
    };
    // Screens of 4:3, 16:9 and 20:9. Each round restarts first, so that the shop starts with the
    // new size.
    for (const Int2 size : {Int2(1024, 768), Int2(1280, 720), Int2(1600, 720)}) {
        Restart();
        options.display.size = size;
        Driver& driver = PlayFreeShop();
        driver.Pause();
        // Pressed so that a text it brings up is checked along with the others, since the loop
        // below sees only active ones.
        driver.Press("/Menus/Pause/Entries/Wishlist");

        std::vector<Ref<SceneObject>> controls;
        for (const auto& button : Use<Scene>().Root().GetAllInChildren<OnScreenButton>(Search::InactiveToo))
            controls.emplace_back(&button->Object());
        for (const auto& stick : Use<Scene>().Root().GetAllInChildren<OnScreenStick>())
            controls.emplace_back(&stick->Object());
        // Guards the loops below: with controls missing from the list, they would pass without
        // comparing them.
        ASSERT_EQ(controls.size(), 5U);
        for (const auto& part : Object("/Menus/Pause").GetAllInChildren<UiText>()) {
            for (const Ref<SceneObject>& control : controls) {
                EXPECT_FALSE(overlap(Use<Ui>().FrameOf(part->Object()), Use<Ui>().FrameOf(*control)))
                    << part->Text() << " over " << control->Label() << " at " << size.x << "x" << size.y;
            }
        }
    }
}

TEST_F(MenuScreensTest, TheOptionsAndTheQuestionToQuitLeaveTheRingsOfTheControlsClear) {
    // Pixels between a panel and the square round a ring, the larger of the gaps across and up.
    const auto gap = [](const UiFrame& panel, const UiFrame& ring) {
        // For each axis this is the distance on the side where the ring lies, and it is negative
        // where the two overlap. A panel that ends at 690 beside a ring that starts at 700 gives
        // 10, even if they share the same height; only when both axes overlap is the result below
        // zero.
        const Vec2 apart = glm::max(ring.origin - panel.Max(), panel.origin - ring.Max());
        return std::max(apart.x, apart.y);
    };
    for (const Int2 size : {Int2(1024, 768), Int2(1280, 720), Int2(1600, 720)}) {
        Restart();
        options.display.size = size;
        Driver& driver = PlayFreeShop();
        driver.Pause();
        for (const auto& [entry, closer] : {std::pair{"Options", kBack}, std::pair{"Quit", kNo}}) {
            driver.Press(std::string("/Menus/Pause/Entries/") + entry);
            // The panel is measured only once its closing button takes presses, so not while it is
            // still coming up.
            driver.WaitFor("the panel", [&] { return TakesPresses(Object(closer)); });
            const UiFrame panel = Use<Ui>().FrameOf(Object(std::string("/Menus/") + entry + "/Dialog"));
            // The size times the scale gives pixels. A panel that had shrunk to almost nothing
            // would clear every ring, so it must also be wider than 0.3 of the screen, which is
            // 384 pixels out of 1280.
            EXPECT_GT(panel.size.x * panel.scale.x, size.x * 0.3f) << entry << " at " << size.x << "x" << size.y;
            for (const char* ring : {"Stick/Ring", "Use/Face", "Drop/Face"}) {
                const UiFrame frame = Use<Ui>().FrameOf(Object(std::string("/Interface/Controls/") + ring));
                EXPECT_GT(gap(panel, frame), 4.0f) << entry << " over " << ring << " at " << size.x << "x" << size.y;
            }
            // Back to the pause screen, where the next entry is pressed.
            driver.Press(closer);
        }
    }
}

TEST_F(MenuScreensTest, EveryTextFitsItsBoxAndTheNarrowestScreenInEveryLanguage) {
    options.display.size = {960, 720};
    options.language.clear();
    // The menus of both scenes are gone through, as they hold different screens.
    for (const bool isShop : {false, true}) {
        isShop ? PlayFreeShop() : Play("MainMenu");
        for (int locale = 0; locale < std::ssize(Use<Localization>().Locales()); ++locale) {
            Use<Localization>().SelectLocale(locale);
            // Texts on hidden screens are measured too, so no screen has to be opened for this.
            for (const auto& text : Object("/Menus").GetAllInChildren<UiText>(Search::InactiveToo)) {
                const UiFrame frame = Use<Ui>().FrameOf(text->Object());
                // Laid out in the box's own units, with one unit to spare for rounding. The
                // letters are then taken to the screen one by one, as a text can fit its box while
                // the box sticks out over the edge. A text without letters passes.
                const TextLayout& layout = text->LayoutIn(frame.size);
                SCOPED_TRACE(text->Text());
                EXPECT_LE(layout.extent.x, frame.size.x + 1.0f);
                EXPECT_LE(layout.extent.y, frame.size.y + 1.0f);
                EXPECT_TRUE(std::ranges::all_of(layout.letters, [&](const TextLayout::Letter& letter) {
                    return Use<Ui>().ScreenFrame().Contains(frame.ToScreen(letter.pen));
                }));
            }
        }
    }
}

}  // namespace
}  // namespace quendrel
