#pragma once

#include "engine/render/PostProcessProfile.h"
#include "engine/scene/Component.h"

namespace quendrel {

/// Gives the whole scene its look. Of several, the last to begin running counts.
class PostProcessVolume final : public Component {
public:
    static void Describe(Schema<PostProcessVolume>& schema);

    Asset<PostProcessProfile> profile;
    float barWeight = 0.0f;  ///< The share of the picture's height that each cinematic bar covers.

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace quendrel
