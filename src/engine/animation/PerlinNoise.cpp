/*
 * Halves and shifts GLM's signed noise so that it swings around 0.5.
 */
#include "engine/animation/PerlinNoise.h"

#include <glm/gtc/noise.hpp>

namespace quendrel {

float PerlinNoise(float x, float y) { return 0.5f + 0.5f * glm::perlin(glm::vec2(x, y)); }

}  // namespace quendrel
