#pragma once

#include "engine/scene/Component.h"

namespace quendrel {

/// Clears what an earlier shift left behind. It must come first in its scene, before anything registers anew.
class ResetStaticDataManager final : public Component {
private:
    void OnCreate() override;
};

}  // namespace quendrel
