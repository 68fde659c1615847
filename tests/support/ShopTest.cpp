/*
 * Loads a scene and plays it through a Driver that is made anew with each load. Play() takes the
 * scene as shipped, while PlayFreeShop() may also move the player before the first frame.
 */
#include "support/ShopTest.h"

#include "engine/dialogue/Dialogue.h"
#include "engine/dialogue/SubtitlePanel.h"
#include "engine/ui/UiButton.h"

namespace quendrel {

Driver& ShopTest::Play(const std::string& scene) {
    Driver& driver = Load(scene);
    driver.Step();
    return driver;
}

Driver& ShopTest::PlayFreeShop(std::optional<StartPlace> start) {
    return PlayFreeShop([start] { return start; });
}

Driver& ShopTest::PlayFreeShop(const std::function<std::optional<StartPlace>()>& start) {
    // Must come before Load(), since the scene is read there.
    LeaveOutTheDay(files);
    Driver& driver = Load(kShopScene);
    if (const auto place = start()) StartPlayerAt(*place);
    driver.Wait(1.0f);
    return driver;
}

std::string ShopTest::Converse(Driver& driver, std::size_t choice) {
    const Dialogue& dialogue = Use<Dialogue>();
    driver.WaitFor("a conversation", [&] { return dialogue.IsConversationActive(); });
    std::string title = dialogue.CurrentTitle();
    while (dialogue.IsConversationActive()) {
        // Looked up anew for each press; `at` throws if `choice` is beyond the choices on offer.
        const auto choices = Find<SubtitlePanel>("/Subtitles").OpenChoices();
        driver.Press(choices.empty() ? Object("/Subtitles/View/Continue") : choices.at(choice)->Object());
        driver.Wait(0.5f);
    }
    return title;
}

Driver& ShopTest::Load(const std::string& scene) {
    GetEngine().LoadScene(scene);
    // Destroys the driver of an earlier load, so references to that one must not be kept.
    return _driver.emplace(GetEngine(), style, frameSeconds);
}

}  // namespace quendrel
