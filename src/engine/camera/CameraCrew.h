#pragma once

#include <vector>

#include "engine/camera/CameraDirector.h"

namespace quendrel {

/// The director and the virtual cameras that are switched on.
class CameraCrew {
public:
    /// Of equal priorities, the camera that was switched on last wins.
    void Step();

    Ref<CameraDirector> director;
    std::vector<Ref<VirtualCamera>> cameras;
};

}  // namespace quendrel
