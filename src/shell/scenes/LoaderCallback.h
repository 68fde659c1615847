#pragma once

#include "engine/scene/Component.h"
#include "shell/scenes/Loader.h"

namespace quendrel {

/// Stands in the loading scene, and moves on to the target once that scene has had a frame to show itself.
class LoaderCallback final : public Component {
private:
    void OnFrame() override {
        if (std::exchange(isFirstUpdate, false)) Loader::LoaderCallback(GetServices());
    }

    bool isFirstUpdate = true;
};

}  // namespace quendrel
