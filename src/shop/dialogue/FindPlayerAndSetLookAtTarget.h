#pragma once

#include "engine/scene/Component.h"

namespace quendrel {

class HeadTracker;

/// Has its character's head follow the player, from the start until a conversation with it ends.
class FindPlayerAndSetLookAtTarget final : public Component {
public:
    static void Describe(Schema<FindPlayerAndSetLookAtTarget>& schema);

    void EnableLookAtPlayer(bool value);

private:
    void OnCreate() override;
    void OnStart() override { EnableLookAtPlayer(true); }

    Ref<HeadTracker> _lookAnimator;
};

}  // namespace quendrel
