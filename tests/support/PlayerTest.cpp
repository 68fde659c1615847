/*
 * Places the shipped player in a bare scene and works it through key events, with waits counted in
 * game time.
 */
#include "support/PlayerTest.h"

namespace quendrel {

void PlayerTest::AddPlayer(const std::string& changes) {
    // Must be written before Add() reads the scene, which names it as its template; the Player map
    // below stays free for `changes`.
    files.Write("templates/test_player.yaml", R"(
template: player
position: [0, 0.75, 0]
PlayerMovement: {_touchJoystick: /Interface/Controls/Stick}
children: [{name: PlayerView, CameraLook: {_InputSlideOnImage: /Interface/LookArea}}]
)");
    Add(R"(
- {name: Input, InputManager: {}}
- {name: Pause, PauseManager: {}}
- {name: Floor, BoxCollider: {center: [0, -0.5, 0], size: [40, 1, 40]}}
- {name: Interface, children: [{include: shop/controls}, {include: shop/hud}]}
- name: Player
  template: test_player
)" + changes);
    Run(0.2f);
}

void PlayerTest::Tap(Key key) {
    Hold(key);
    Hold(key, false);
    Step();
}

bool PlayerTest::Reaches(State state, float seconds) {
    return RunUntil([state] { return Movement().GetMovementState() == state; }, seconds);
}

}  // namespace quendrel
