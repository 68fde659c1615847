#pragma once

#include "engine/scene/Component.h"

namespace quendrel {

/// Holds the game on the pause input. It never resumes by itself: the screen on top decides what a second
/// press means.
class PauseManager final : public Component {
public:
    static inline Ref<PauseManager> Instance;

    static void Describe(Schema<PauseManager>& schema);

    /// Still true for half a second after the menu has closed.
    bool GetIsMenuOpened() const { return _isMenuOpened; }

    /// Whether the pause input, given now, would open the menu.
    bool GetWouldPause() const;

    void OpenMenu();
    void CloseMenu();

    Event<PauseManager&> OnGamePaused;
    Event<PauseManager&> OnGameUnpaused;
    Event<PauseManager&> OnTryUnpause;

private:
    static constexpr float kPausedTimeScale = 0.000005f;
    static constexpr float kGraceSeconds = 0.5f;

    void OnCreate() override;
    void OnFrame() override;

    /// A take-over, or the scene, refuses the pause input altogether.
    bool IsPauseInputHeard() const;

    bool _doNotAllowToEnterPause = false;
    bool _disallowPausing = false;  ///< The pause input is ignored altogether.

    bool _isMenuOpened = false;
};

}  // namespace quendrel
