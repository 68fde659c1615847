#pragma once

#include "engine/input/Input.h"
#include "player/movement/Player.h"
#include "player/movement/PlayerMovement.h"
#include "support/EngineTest.h"

namespace quendrel {

/// The shipped player, HUD and controls on a bare floor that reaches 20 m each way.
class PlayerTest : public EngineTest {
protected:
    using State = PlayerMovement::MovementState;

    /// The player stands at the origin, facing +Z. `changes` are lines of its map, each indented by two spaces.
    void AddPlayer(const std::string& changes = {});

    void Feed(const InputEvent& event) { Use<Input>().Feed(event); }
    void Hold(Key key, bool isDown = true) { Feed(KeyEvent{key, isDown}); }

    /// Down and up again within one frame, which it runs.
    void Tap(Key key);

    static PlayerMovement& Movement() { return *Player::Instance->GetPlayerMovement(); }
    [[nodiscard]] bool Reaches(State state, float seconds = 2.0f);
};

}  // namespace quendrel
