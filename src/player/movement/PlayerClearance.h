#pragma once

#include <vector>

#include "engine/physics/Shape.h"

namespace quendrel {

/// How near something solid comes to the player: to its body, and to its eye, which shows whatever is nearest.
struct PlayerClearance {
    static constexpr float kBodyRoom = 0.05f;  ///< Metres that something moving keeps from the capsule,
    static constexpr float kEyeRoom = 0.15f;   ///< and from the camera, past its near plane and a frame of walking.

    /// Of the scene's player. A round shape counts as the box that holds it.
    static PlayerClearance From(const std::vector<Shape>& shapes);

    /// Whether this, measured after a move, is too little, and less than it was before. Something that moves past the
    /// player at the same distance is no nearer.
    bool Closes(const PlayerClearance& before) const {
        constexpr float kNearer = 0.0001f;  // Metres.
        return (body < kBodyRoom && body < before.body - kNearer) || (eye < kEyeRoom && eye < before.eye - kNearer);
    }

    bool IsTight() const { return body < kBodyRoom || eye < kEyeRoom; }

    float body = 0.0f;  ///< Metres from the capsule.
    float eye = 0.0f;   ///< Metres from the camera.
};

}  // namespace quendrel
