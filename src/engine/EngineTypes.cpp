#include "engine/Engine.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/animation/Animator.h"
#include "engine/animation/HeadTracker.h"
#include "engine/animation/Stride.h"
#include "engine/data/Registry.h"

namespace quendrel {

void RegisterEngineTypes(Registry& registry) {
    // Animation
    registry.Add<AnimationGraph>();
    registry.Add<Animator>();
    registry.Add<HeadTracker>();
    registry.Add<Stride>();
    // Audio
    // Camera
    // Dialogue
    // Navigation
    // Physics
    // Render
    // Interface
}

}  // namespace quendrel
