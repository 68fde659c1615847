#pragma once

#include "engine/scene/Component.h"

namespace quendrel {

/// Sounds a footstep a metre below its object, when the data calls for one.
class Footstep final : public Component {
public:
    static void Describe(Schema<Footstep>& schema);

    void PlayFootstepSound();
};

}  // namespace quendrel
