#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace quendrel {

/// Keeps its object active exactly while the game is paused, and puts away what would show through its dimming.
class PausedBackground final : public Component {
public:
    static void Describe(Schema<PausedBackground>& schema);

private:
    void OnStart() override;

    void PauseManager_OnGamePaused();
    void PauseManager_OnGameUnpaused();

    std::vector<Ref<SceneObject>> _hiddenWhilePaused;  ///< Each comes back as it was.
    std::vector<Ref<SceneObject>> _hidden;
};

}  // namespace quendrel
