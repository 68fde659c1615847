#pragma once

#include "engine/scene/Component.h"

namespace quendrel {

/// Remembers the player's answer to the lady. Her conversation sets it, through her event A.
class CreepyLadyBoolTracker final : public Component {
public:
    static void Describe(Schema<CreepyLadyBoolTracker>& schema);

    void SetPlayerRejectedOrder(bool playerRejectedOrder) { _playerRejectedOrder = playerRejectedOrder; }
    bool GetPlayerRejectedOrder() const { return _playerRejectedOrder; }

private:
    bool _playerRejectedOrder = false;
};

}  // namespace quendrel
