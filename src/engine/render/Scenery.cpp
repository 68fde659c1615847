/*
 * Keeps the stage's list of scenery and its version in step as the component comes and goes.
 */
#include "engine/render/Scenery.h"

#include "engine/render/Stage.h"

namespace quendrel {

void Scenery::OnCreate() {
    Use<Stage>().scenery.push_back(this);
    ++Use<Stage>().sceneryVersion;
}

void Scenery::OnDestroy() {
    std::erase(Use<Stage>().scenery, this);
    ++Use<Stage>().sceneryVersion;
}

}  // namespace quendrel
