#include "shell/ShellTypes.h"

#include "engine/data/Registry.h"
#include "shell/audio/AudioClipRefSO.h"
#include "shell/audio/Footstep.h"
#include "shell/audio/MusicClipRefSO.h"
#include "shell/audio/MusicManager.h"
#include "shell/audio/OneShotSoundPlayer.h"
#include "shell/audio/SoundManager.h"
#include "shell/scenes/FaderUI.h"
#include "shell/scenes/LoaderCallback.h"
#include "shell/scenes/MainMenuCallbacks.h"

namespace quendrel {

void RegisterShellTypes(Registry& registry) {
    // Audio
    registry.Add<AudioClipRefSO>();
    registry.Add<Footstep>();
    registry.Add<MusicClipRefSO>();
    registry.Add<MusicManager>();
    registry.Add<OneShotSoundPlayer>();
    registry.Add<SoundManager>();
    // Scenes
    registry.Add<FaderUI>();
    registry.Add<LoaderCallback>();
    registry.Add<MainMenuCallbacks>();
    // Menus
}

}  // namespace quendrel
