#pragma once

#include "engine/dialogue/Dialogue.h"
#include "player/camera/CameraLook.h"
#include "player/movement/Player.h"
#include "player/movement/PlayerMovement.h"
#include "shop/dialogue/InteractableDialogue.h"
#include "support/EngineTest.h"

namespace quendrel {

/// A bare floor with the shipped player, managers and subtitles, and a few conversations of the tests' own.
class ConversationTest : public EngineTest {
protected:
    using MovementState = PlayerMovement::MovementState;

    /// Adds `objects` to all that, and lets the player land.
    void Stage(const std::string& objects) {
        Add(R"(
- include: shop/managers
- include: shop/player
- include: shop/interface
- include: shop/subtitles
- {position: [0, -0.5, 0], BoxCollider: {size: [60, 1, 60]}}
- {name: Look, PostProcessVolume: {profile: profiles/night}, DialogueBars: {}}
- DialogueDatabase:
    sets:
      - conversations:
          One: [{text: talk.intro.long}]
          Three: [{text: talk.intro.hello}, {text: talk.intro.long}, {text: talk.intro.three}]
          Question:
            - {text: talk.lift.rule, choices: [{text: talk.lift.ask_why, next: end}, {text: talk.lift.ask_coming}]}
            - {text: talk.lift.coming}
)" + objects);
        Run(0.5f);
    }

    bool AwaitConversation() {
        return RunUntil([this] { return Use<Dialogue>().IsConversationActive(); });
    }

    /// Waits for a conversation without choices, goes through it, and answers its title.
    std::string HearOut() {
        if (!AwaitConversation()) return {};
        std::string title = Use<Dialogue>().CurrentTitle();
        while (Use<Dialogue>().IsConversationActive()) Use<Dialogue>().Continue();
        return title;
    }

    static MovementState PlayerState() { return Player::Instance->GetPlayerMovement()->GetMovementState(); }
    static bool HasControl() {
        return PlayerState() == MovementState::Normal &&
               !Player::Instance->GetCameraLook()->GetShouldDisableCameraLook();
    }
};

}  // namespace quendrel
