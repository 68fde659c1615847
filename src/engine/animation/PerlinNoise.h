#pragma once

namespace quendrel {

/// Smooth noise around 0.5, within about 0..1, with one swell to each unit.
float PerlinNoise(float x, float y);

}  // namespace quendrel
