/*
 * Hands each kind of easing to its GLM function, while Linear returns the progress as it came.
 */
#include "engine/core/Easing.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace quendrel {

float Eased(Ease ease, float progress) {
    switch (ease) {
        case Ease::Linear: return progress;
        case Ease::OutQuad: return glm::quadraticEaseOut(progress);
        case Ease::InSine: return glm::sineEaseIn(progress);
        case Ease::OutSine: return glm::sineEaseOut(progress);
        case Ease::InOutSine: return glm::sineEaseInOut(progress);
    }
    // Reached only by a value that is no enumerator, which then counts as linear.
    return progress;
}

}  // namespace quendrel
