#pragma once

namespace quendrel {

enum class Ease { Linear, OutQuad, InSine, OutSine, InOutSine };

/// Maps progress in 0..1 to 0..1.
float Eased(Ease ease, float progress);

}  // namespace quendrel
