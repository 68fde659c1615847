/*
 * Turns conditions in the running game into numbered screenshots. The per-frame call first tests
 * what is going on, in the shop if the bot reports a stage and in the menus otherwise, and books a
 * picture under a name when a test holds. It then saves the bookings whose time has come. The set
 * of booked names outlives the bookings, so a condition that stays true for many frames yields one
 * picture, and one picture can wait for another to have been booked.
 */
#include "playtest/day/Album.h"

#include "engine/core/Clock.h"
#include "engine/dialogue/Dialogue.h"
#include "engine/dialogue/SubtitlePanel.h"
#include "engine/dialogue/Typewriter.h"
#include "engine/render/Light.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "player/interaction/PlayerInteractor.h"
#include "player/items/InventoryItem.h"
#include "player/items/Pickup.h"
#include "player/movement/Player.h"
#include "player/movement/PlayerMovement.h"
#include "shop/npc/CreepyLadyBoolTracker.h"
#include "shop/store/InteractableMoney.h"
#include "shop/world/Mop.h"
#include "shop/world/Stool.h"

namespace quendrel {

Album::Album(DayBot& bot, std::filesystem::path folder)
    : _bot(bot), _engine(bot.GetDriver().GetEngine()), _folder(std::move(folder)) {
    // Makes missing parent folders too, and accepts a folder that is already there.
    std::filesystem::create_directories(_folder);
}

void Album::Observe() {
    if (const auto stage = _bot.CurrentStage()) {
        WatchTheShop(*stage);
    } else {
        const auto isOffered = [this](std::string_view path) {
            const auto button = _engine.Use<Scene>().Root().Find(path);
            return button && TakesPresses(*button);
        };
        Book("menu", isOffered("/Menus/Main/Entries/Play"));
        Book("thank_you_note", isOffered("/Menus/Note/Dialog/Buttons/Menu"));
    }

    // Comes after the booking, so a picture without delay is saved in the same call. Numbers
    // follow the saving, not the booking: booked at 10.0 with 1.4 s to wait, a picture comes after
    // one booked at 10.5 with 0.2 s.
    std::erase_if(_appointments, [this](const Appointment& due) {
        if (due.time > _engine.Use<Clock>().UnscaledNow()) return false;
        _bot.GetDriver().SaveScreenshot(_folder / fmt::format("{:02}_{}.png", ++_count, due.name));
        return true;
    });
}

void Album::Book(const std::string& name, bool isHappening, double delay) {
    // The order of the two tests matters: were the name inserted first, a call with a false
    // condition would use it up.
    if (!isHappening || !_booked.insert(name).second) return;
    _appointments.push_back({name, _engine.Use<Clock>().UnscaledNow() + delay});
}

void Album::WatchTheShop(DayBot::Stage stage) {
    const Driver& driver = _bot.GetDriver();
    const SceneObject& root = _engine.Use<Scene>().Root();
    const bool isOpening = stage == DayBot::Stage::Stage1;
    Book(fmt::format("stage_{:02}", static_cast<int>(stage) + 1), true, isOpening ? 11.3 : 1.4);  // It begins in black.

    const bool areTitlesUp = driver.Find("/Titles")->Get<CanvasGroup>()->Alpha() == 1.0f;
    Book("caution", areTitlesUp && driver.Find("/Titles/Caution")->IsActive());
    Book("title", areTitlesUp && driver.Find("/Titles/Title")->IsActive(), 0.5);
    Book("end_text", areTitlesUp && driver.Find("/Titles/End")->IsActive(), 0.5);

    if (const Dialogue& dialogue = _engine.Use<Dialogue>(); dialogue.IsConversationActive()) {
        const Driver::Thing subtitles = driver.Find("/Subtitles");
        // Waits for the typing to end, so that the picture shows a full line. The name holds the
        // title alone, so later lines under that title add no picture.
        Book("talk_" + dialogue.CurrentTitle(), !subtitles->GetInChildren<Typewriter>()->IsTyping(), 0.2);
        const bool isAsked = !subtitles->Get<SubtitlePanel>()->OpenChoices().empty();
        Book("choice_" + dialogue.CurrentTitle(), isAsked, 0.2);
    }

    const bool isHeld = Player::Instance->GetPlayerMovement()->IsTakenOver();
    // Needs the talk in the lift to have been booked, as the player is also free at other times.
    Book("lift", _booked.contains("talk_Lift") && !isHeld, 1.0);
    Book("pour", !IsUsable(*driver.Find("/MilkTeaContainer")), 1.5);
    Book("mop", isHeld && Mop::InHand(), 0.9);
    Book("stools", std::ranges::count_if(Stool::AllStools, [](const Ref<Stool>& stool) {
                       return stool->Object().Find("Kept")->IsActive();
                   }) == 3);

    if (const auto selected = Player::Instance->GetPlayerInteractor()->GetSelectedInteractable()) {
        const auto pickup = selected->Get<Pickup>();
        Book("lid", pickup && pickup->GetItem()->GetSellValue() > 0.0f, 0.1);
        Book("money", static_cast<bool>(selected->Get<InteractableMoney>()));
    }

    if (stage != DayBot::Stage::Stage11_FlipSignToClose) return;
    // Looked up afresh in each frame of this stage, since she may not be there yet.
    if (const auto lady = root.GetInChildren<CreepyLadyBoolTracker>()) {
        Book("scare", true, 1.0);
        Book("lady_lit", lady->Object().GetInChildren<Light>()->IsEnabled(), 1.6);
    }
}

}  // namespace quendrel
