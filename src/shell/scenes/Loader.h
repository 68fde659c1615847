#pragma once

#include "engine/core/Event.h"
#include "engine/core/Services.h"

namespace quendrel {

/// Every change of scene goes by way of the loading scene, which then asks for the scene remembered here.
class Loader {
public:
    /// Each is loaded under its own name.
    enum class Scenes { MainMenu, Quendrel, LoadingScene };

    /// Raised by the `Load` without the flag only.
    static inline Event<> OnLoadScene;

    /// True from the end of the shift until the main menu's first frame.
    static inline bool shouldShowThankYouNote = false;

    static void Load(Services& services, Scenes target);
    static void Load(Services& services, Scenes target, bool showThankYouNote);

    /// Loads the remembered scene.
    static void LoaderCallback(Services& services);

    static void ResetShouldShowThankYouNote() { shouldShowThankYouNote = false; }

private:
    static inline Scenes targetScene = Scenes::MainMenu;
};

}  // namespace quendrel
