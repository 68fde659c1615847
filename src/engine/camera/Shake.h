#pragma once

#include "engine/core/Math.h"

namespace quendrel {

/// A trembling of the view that dies away.
struct Shake {
    float seconds = 0.4f;     ///< Scaled.
    float degrees = 2.0f;     ///< At its start.
    float frequency = 14.0f;  ///< Swings a second.

    /// Euler degrees.
    Vec3 AnglesAt(float elapsed) const;
};

}  // namespace quendrel
