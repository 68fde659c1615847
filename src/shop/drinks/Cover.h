#pragma once

#include "engine/scene/Component.h"
#include "player/interaction/IInteractFireable.h"

namespace quendrel {

/// The lid in the hand. Used on an open tea it seals it, and is used up.
class Cover final : public Component, public IInteractFireable {
public:
    /// The lid settles in the hand for a moment, but works in either state.
    enum class CoverState { Initialize, ReadyToCover };

    static void Describe(Schema<Cover>& schema);

    void InteractFire() override;
    void InteractFire(Action /*onDoneInteract*/) override {}

private:
    void OnFrame() override;

    float _initializedTimer = 1.0f;  ///< Scaled seconds left until it has settled.

    CoverState _coverState = CoverState::Initialize;
    bool _readyToCoverInit = false;
};

}  // namespace quendrel
