/*
 * Lists the engine's own components and assets in a registry, by which the game's data can name
 * them. `GameTypes` calls this first and then adds the player, shell and shop types to the same
 * registry, which the engine is given when it is built. Components and assets go in alike, through
 * one template.
 */
#include "engine/Engine.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/animation/Animator.h"
#include "engine/animation/HeadTracker.h"
#include "engine/animation/Stride.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/BlendSettings.h"
#include "engine/camera/CameraDirector.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/data/Registry.h"
#include "engine/dialogue/ConversationSet.h"
#include "engine/dialogue/DialogueDatabase.h"
#include "engine/dialogue/SubtitlePanel.h"
#include "engine/dialogue/Typewriter.h"
#include "engine/feedback/CameraShake.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/feedback/SpringRotation.h"
#include "engine/feedback/SpringScale.h"
#include "engine/navigation/NavigationMesh.h"
#include "engine/navigation/PathAgent.h"
#include "engine/physics/BlockCollider.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/Sensor.h"
#include "engine/publisher/PublisherNotices.h"
#include "engine/render/Camera.h"
#include "engine/render/Decal.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/PostProcessProfile.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/Scenery.h"
#include "engine/text/WorldText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/OnScreenButton.h"
#include "engine/ui/OnScreenStick.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiDropdown.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiStack.h"
#include "engine/ui/UiText.h"

namespace quendrel {

// Adds to `registry` in place, so the caller can go on with further types. A new engine type needs
// its header above and a line here; left out, it still compiles but data cannot name it.
void RegisterEngineTypes(Registry& registry) {
    // Animation
    registry.Add<AnimationGraph>();
    // Its required `graph` is an `AnimationGraph`, so data that uses this needs both types.
    registry.Add<Animator>();
    // Runs in the late phase, after `Animator` has posed the objects above and below its joint.
    registry.Add<HeadTracker>();
    // Declares that it needs an `Animator`, whose speed and walking bool it sets from the object's
    // movement.
    registry.Add<Stride>();
    // Audio
    registry.Add<AudioListener>();
    registry.Add<AudioSource>();
    // Camera
    registry.Add<BlendSettings>();
    registry.Add<CameraDirector>();
    registry.Add<VirtualCamera>();
    // Dialogue
    // Feedback
    registry.Add<CameraShake>();
    registry.Add<FeedbackPlayer>();
    registry.Add<SpringRotation>();
    registry.Add<SpringScale>();
    registry.Add<ConversationSet>();
    registry.Add<DialogueDatabase>();
    registry.Add<SubtitlePanel>();
    registry.Add<Typewriter>();
    // Navigation
    registry.Add<NavigationMesh>();
    registry.Add<PathAgent>();
    // Physics
    registry.Add<BlockCollider>();
    registry.Add<Body>();
    registry.Add<BoxCollider>();
    registry.Add<CapsuleCollider>();
    registry.Add<CylinderCollider>();
    registry.Add<Sensor>();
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
    registry.Add<Canvas>();
    registry.Add<CanvasGroup>();
    registry.Add<OnScreenButton>();
    registry.Add<OnScreenStick>();
    registry.Add<UiButton>();
    registry.Add<UiDropdown>();
    registry.Add<UiImage>();
    registry.Add<UiRect>();
    registry.Add<UiStack>();
    registry.Add<UiText>();
    registry.Add<WorldText>();
    registry.Add<PublisherNotices>();
}

}  // namespace quendrel
