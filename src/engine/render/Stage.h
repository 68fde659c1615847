#pragma once

#include <vector>

namespace quendrel {

class Camera;
class Drawable;
class Light;
class PostProcessVolume;
class Scenery;

/// What has a part in the picture. Components are listed while they run, in the order they began to.
struct Stage {
    std::vector<Drawable*> drawables;
    std::vector<Light*> lights;
    std::vector<Camera*> cameras;
    std::vector<PostProcessVolume*> volumes;
    std::vector<Scenery*> scenery;
    int sceneryVersion = 0;  ///< Counts the changes of `scenery`.
};

}  // namespace quendrel
