/*
 * Keeps each volume in the stage's list while it is enabled; the renderer takes the last, so when
 * that one is disabled, the one before it counts again.
 */
#include "engine/render/PostProcessVolume.h"

#include "engine/data/Schema.h"
#include "engine/render/Stage.h"

namespace quendrel {

void PostProcessVolume::Describe(Schema<PostProcessVolume>& schema) {
    schema.Field("profile", &PostProcessVolume::profile);
    schema.Field("barWeight", &PostProcessVolume::barWeight).Within(0.0f, 0.5f);
}

void PostProcessVolume::OnEnable() { Use<Stage>().volumes.push_back(this); }

void PostProcessVolume::OnDisable() { std::erase(Use<Stage>().volumes, this); }

}  // namespace quendrel
