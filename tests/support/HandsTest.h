#pragma once

#include "player/items/EquipableSwitcher.h"
#include "player/items/Pickup.h"
#include "support/EngineTest.h"

namespace quendrel {

/// For tests of items and of whatever the player uses. Beside the shipped items there are a `key` that can be stored,
/// a `ring` that cannot be dropped, and two action items: a stackable, consumable `sweet` and a `whistle`.
class HandsTest : public EngineTest {
protected:
    HandsTest();

    /// The shipped player and HUD at the origin of a bare floor, facing +Z, and `objects`; all of them started.
    /// `changes` is one line of changes to the player's template.
    void AddPlayer(const std::string& changes = "", const std::string& objects = "");

    static EquipableSwitcher& Hand() { return *EquipableSwitcher::Instance; }
    Asset<InventoryItem> Item(const std::string& name);
    Asset<EquipableItem> Equipable(const std::string& name) { return Item(name).As<const EquipableItem>(); }
    void Hold(const std::string& name);

    /// What lies about of that item, oldest first.
    std::vector<Ref<Pickup>> Loose(const std::string& name);

    /// `AimAt` also waits until the view and the prompts have settled.
    static void TurnTo(const Vec3& point);
    void AimAt(const Vec3& point);

    /// Each takes two frames.
    void PressUse();
    void PressDrop();
    void PressKey(char key);

    /// What the HUD says; empty for what it is not showing.
    std::string Prompt() { return ShownText("/Hud/Prompt/Text"); }
    std::string ControlHint() { return ShownText("/Hud/ControlHints/Use/Text"); }
    std::string Hint() { return ShownText("/Hud/Hint/Text"); }

private:
    template <class Event, class Control>
    void Press(Control control);
};

}  // namespace quendrel
