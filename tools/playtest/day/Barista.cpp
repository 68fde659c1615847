/*
 * Decides the next step at the drinks bench from what the scene shows at that moment. Serving
 * strikes the drinks on the counter off the order, then rings the bell or goes on to make the
 * first one missing. Making goes by the hand and the cup area, and returns after one errand, so it
 * has to be called again until the drink stands on the counter. The count at the last bell is all
 * that is remembered between calls.
 */
#include "playtest/day/Barista.h"

#include "engine/physics/Sensor.h"
#include "engine/scene/Scene.h"
#include "player/items/InventoryItem.h"
#include "player/items/Pickup.h"
#include "shop/drinks/DrinkContainer.h"

namespace quendrel {
namespace {

constexpr float kGlanceSeconds = 0.2f;

std::vector<Ref<Pickup>> ItemsIn(const SceneObject& area) {
    std::vector<Ref<Pickup>> items;
    for (const Ref<SceneObject>& object : area.Get<Sensor>()->Detections()) {
        if (const auto pickup = object->Get<Pickup>()) items.push_back(pickup);
    }
    return items;
}

}  // namespace

void Barista::Serve(std::vector<Asset<InventoryItem>> order) {
    const std::size_t wanted = order.size();
    for (const auto& served : ItemsIn(*_driver.Find("/Store/HandOverArea"))) {
        // Strikes off one entry per drink served. With two of the same drink ordered and one on
        // the counter, one stays in the order and is made next.
        if (const auto line = std::ranges::find(order, served->GetItem()); line != order.end()) order.erase(line);
    }
    // Like an eager player, it rings for each drink as it is set down: only a whole order may be taken.
    const std::size_t served = wanted - order.size();
    // The count is stored even when it falls, so a drink that is taken away and set down again
    // rings once more. With nothing left to make, it rings on every call.
    if (served > std::exchange(_servedAtTheBell, served) || order.empty()) return _errands.Use("/Bell");
    Make(order.front());
}

void Barista::Make(Asset<InventoryItem> drink) {
    const Asset<InventoryItem> held = HeldItem();
    if (held == drink) return _errands.Use("/HandOver");

    const auto [cup, tea, lid, container] = RecipeOf(drink);
    if (!IsUsable(*container)) return _driver.Wait(kGlanceSeconds);  // It is pouring.

    const std::vector<Ref<Pickup>> standing = ItemsIn(*container->Find("CupArea/Spot"));
    if (standing.empty()) {
        if (held == cup || held == tea) return _errands.Use(container->Find("CupArea"));
        return held ? _errands.EmptyHand() : _errands.Use("/CupBox");
    }

    const Pickup& newest = *standing.back();
    // A lone cup is ready to be filled, which is done by using the container itself.
    if (standing.size() == 1 && newest.GetItem() == cup) return _errands.Use(container);
    if (newest.GetItem() == tea && held == lid) return _errands.Use(newest.Object());
    if (held) return _errands.EmptyHand();
    if (newest.GetItem() == tea) return _errands.Use("/LidBox");
    _errands.Use(newest.Object());  // The finished drink, or something that has no business here.
}

Barista::Recipe Barista::RecipeOf(Asset<InventoryItem> drink) const {
    const auto cup = _driver.Find("/CupBox")->Get<Pickup>()->GetItem();
    const auto lid = _driver.Find("/LidBox")->Get<Pickup>()->GetItem();
    for (const auto& container : _driver.GetEngine().Use<Scene>().Root().GetAllInChildren<DrinkContainer>()) {
        const auto tea = container->GetRecipeWithInput(cup);
        // Links the two recipes by name: a container that turns the cup into "x" is the one for
        // "x_sealed".
        if (tea && tea->Name() + "_sealed" == drink->Name()) return {cup, tea, lid, container->Object()};
    }
    _driver.GiveUp("looking for a container that makes " + drink->Name());
}

}  // namespace quendrel
