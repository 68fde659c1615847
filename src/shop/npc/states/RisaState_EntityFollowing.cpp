#include "shop/npc/states/RisaState_EntityFollowing.h"

#include "engine/navigation/PathAgent.h"
#include "player/movement/Player.h"
#include "shop/npc/Risa.h"

namespace quendrel {
namespace {

// Metres.
constexpr float kKeptDistance = 2.0f;
constexpr float kLeftBehindDistance = 3.0f;

}  // namespace

void RisaState_EntityFollowing::Enter() {
    _risa._agent->endReachedDistance = kKeptDistance;
    _risa._agent->SetTarget(Player::Instance->Object());
}

void RisaState_EntityFollowing::Update(float seconds) {
    RisaState::Update(seconds);
    SceneObject& player = Player::Instance->Object();

    // The agent follows a target by itself, and would search for a path anew each time it was told.
    if (_risa._agent->Target() == &player) return;
    if (glm::distance(_risa.Position(), player.Position()) > kLeftBehindDistance) _risa._agent->SetTarget(player);
}

}  // namespace quendrel
