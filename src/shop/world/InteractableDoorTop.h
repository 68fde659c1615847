#pragma once

#include "shop/world/FlapDoor.h"

namespace quendrel {

/// A hatch in a wall. It makes no sound of its own.
class InteractableDoorTop final : public FlapDoor {
private:
    void YieldTo(const SceneObject& player) override {
        Log::Info("{}triggered Player", player.Name());
        FlapDoor::YieldTo(player);
    }
};

}  // namespace quendrel
