#pragma once

#include "engine/scene/Component.h"

namespace quendrel {

/// Where the game asks for the cursor to be shown or hidden. A touch screen has none, and at a desk the mouse
/// stands in for a finger and always shows, so no request changes anything.
class CursorManager final : public Component {
public:
    static inline Ref<CursorManager> Instance;

    static void Describe(Schema<CursorManager>& schema);

    void ShowCursor() {}
    void HideCursor() {}

private:
    void OnCreate() override;
    void OnStart() override;

    void PauseManager_OnGamePaused() {}
    void PauseManager_OnGameUnpaused() {}

    bool _shouldStartLocked = true;
};

}  // namespace quendrel
