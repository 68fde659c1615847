#include "engine/Engine.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/animation/Animator.h"
#include "engine/animation/HeadTracker.h"
#include "engine/animation/Stride.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Registry.h"
#include "engine/render/Camera.h"
#include "engine/render/Decal.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/PostProcessProfile.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/Scenery.h"

namespace quendrel {

void RegisterEngineTypes(Registry& registry) {
    // Animation
    registry.Add<AnimationGraph>();
    registry.Add<Animator>();
    registry.Add<HeadTracker>();
    registry.Add<Stride>();
    // Audio
    registry.Add<AudioListener>();
    registry.Add<AudioSource>();
    // Camera
    // Dialogue
    // Navigation
    // Physics
    // Render
    registry.Add<Camera>();
    registry.Add<Decal>();
    registry.Add<Light>();
    registry.Add<Material>();
    registry.Add<Model>();
    registry.Add<ParticleEffect>();
    registry.Add<PostProcessProfile>();
    registry.Add<PostProcessVolume>();
    registry.Add<Scenery>();
    // Interface
}

}  // namespace quendrel
