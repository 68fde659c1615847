#include "engine/camera/Shake.h"

namespace quendrel {

Vec3 Shake::AnglesAt(float elapsed) const {
    // Rates that never fall into step look like chance, and draw no random numbers.
    const Vec3 rates{1.0f, 0.73f, 0.59f};
    const float strength = 1.0f - Clamp01(elapsed / seconds);
    return glm::sin(rates * (glm::two_pi<float>() * frequency * elapsed)) * (degrees * strength * strength);
}

}  // namespace quendrel
