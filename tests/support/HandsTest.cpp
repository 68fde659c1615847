/*
 * Writes a few small items into the test's folder, puts the shipped player into a bare scene and
 * works it by input events and turns of the view. The item files are there from construction on,
 * before the engine is first made. AddPlayer() must come before the helpers that go through the
 * player or its hand. Hold(), AimAt() and the presses run the frames they need themselves.
 */
#include "support/HandsTest.h"

#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "player/camera/CameraLook.h"
#include "player/items/InteractablePickupBox.h"
#include "player/movement/Player.h"

namespace quendrel {

HandsTest::HandsTest() {
    const std::string looks = "_localizedDisplayName: item.lid\npickup: items/lid\n";
    const std::string equipable = looks + "type: EquipableItem\nequipableTemplate: held/cup\n";
    files.Write("items/key.yaml", equipable + "itemID: key\n");
    files.Write("items/ring.yaml", equipable + "canStore: false\nisNotDroppable: true\n");
    files.Write("items/sweet.yaml", looks + "type: ActionItem\nstackable: true\nconsumable: true\n");
    files.Write("items/whistle.yaml", looks + "type: ActionItem\n");
}

void HandsTest::AddPlayer(const std::string& changes, const std::string& objects) {
    // The text before `changes` ends in two spaces, which indent its first line only; `objects`
    // starts at column 0, so it must be further entries of the list.
    Add(R"(
- {name: Managers, InputManager: {}, PauseManager: {}}
- {name: Floor, position: [0, -0.5, 0], BoxCollider: {size: [40, 1, 40]}}
- name: Interface
  children: [{include: shop/controls}, {include: shop/hud}]
- name: Player
  template: player
  position: [0, 0.75, 0]
  PlayerMovement: {_touchJoystick: /Interface/Controls/Stick}
  children: [{name: PlayerView, CameraLook: {_InputSlideOnImage: /Interface/LookArea}}]
  )" + changes +
        "\n" + objects);
    Run(0.2f);
}

Asset<InventoryItem> HandsTest::Item(const std::string& name) {
    return Use<AssetLibrary>().Load<InventoryItem>("items/" + name);
}

void HandsTest::Hold(const std::string& name) {
    Hand().TryEquipNewItem(Equipable(name));
    Step();
}

std::vector<Ref<Pickup>> HandsTest::Loose(const std::string& name) {
    std::vector<Ref<Pickup>> pickups = FindAll<Pickup>();
    // A pickup that has an InteractablePickupBox is left out even when it holds the same item.
    std::erase_if(pickups, [item = Item(name)](const Ref<Pickup>& pickup) {
        return pickup->GetItem() != item || pickup->Get<InteractablePickupBox>();
    });
    return pickups;
}

void HandsTest::TurnTo(const Vec3& point) {
    CameraLook& look = *Player::Instance->GetCameraLook();
    look.SetRotation(LookRotation(point - look.Position()));
}

void HandsTest::AimAt(const Vec3& point) {
    TurnTo(point);
    Run(0.3f);
}

template <class Event, class Control>
void HandsTest::Press(Control control) {
    // Down and up get a frame each; fed together, both would fall into one.
    for (const bool isDown : {true, false}) {
        Use<Input>().Feed(Event{control, isDown});
        Step();
    }
}

void HandsTest::PressUse() { Press<ButtonEvent>(Button::PadSouth); }

void HandsTest::PressDrop() { Press<ButtonEvent>(Button::PadEast); }

void HandsTest::PressKey(char key) { Press<KeyEvent>(static_cast<Key>(key)); }

}  // namespace quendrel
