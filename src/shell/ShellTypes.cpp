/*
 * Hands the shell's component and data asset types to a registry, one call for each type and
 * grouped by area. The work runs straight through once per call, and nothing is kept here
 * afterwards. Since each type is passed as a template argument, its full header is included above.
 */
#include "shell/ShellTypes.h"

#include "engine/data/Registry.h"
#include "shell/audio/AudioClipRefSO.h"
#include "shell/audio/Footstep.h"
#include "shell/audio/MusicClipRefSO.h"
#include "shell/audio/MusicManager.h"
#include "shell/audio/OneShotSoundPlayer.h"
#include "shell/audio/SoundManager.h"
#include "shell/menus/ClearOfControls.h"
#include "shell/menus/GamePauseUI.h"
#include "shell/menus/MainMenuUI.h"
#include "shell/menus/OptionsUI.h"
#include "shell/menus/PausedBackground.h"
#include "shell/menus/QuitConfirmationUI.h"
#include "shell/menus/ThankYouNoteUI.h"
#include "shell/platform/Ads.h"
#include "shell/platform/GameScene.h"
#include "shell/platform/MainMenuScript.h"
#include "shell/scenes/FaderUI.h"
#include "shell/scenes/LoaderCallback.h"
#include "shell/scenes/MainMenuCallbacks.h"
#include "shell/settings/FullscreenModeDropdownUI.h"
#include "shell/settings/GetValueFromDropdownAndChangeLanguage.h"
#include "shell/settings/LocaleManager.h"
#include "shell/settings/ResolutionManager.h"
#include "shell/widgets/ButtonVisual.h"
#include "shell/widgets/ButtonVisualParentIdentifier.h"
#include "shell/widgets/Tooltip.h"
#include "shell/widgets/TrailerScript.h"
#include "shell/widgets/UIBobbing.h"

namespace quendrel {

// A new type needs its header above and one line in its group, where the names run in alphabetical
// order. The registry is borrowed for the length of the call.
void RegisterShellTypes(Registry& registry) {
    // Audio
    registry.Add<AudioClipRefSO>();
    registry.Add<Footstep>();
    registry.Add<MusicClipRefSO>();
    registry.Add<MusicManager>();
    registry.Add<OneShotSoundPlayer>();
    // SoundHandle and SoundLoan are absent because they are neither components nor data assets:
    // the sound manager makes them itself as it plays.
    registry.Add<SoundManager>();
    // Scenes
    registry.Add<FaderUI>();
    registry.Add<LoaderCallback>();
    registry.Add<MainMenuCallbacks>();
    // Menus
    registry.Add<ClearOfControls>();
    registry.Add<GamePauseUI>();
    registry.Add<MainMenuUI>();
    registry.Add<OptionsUI>();
    registry.Add<PausedBackground>();
    registry.Add<QuitConfirmationUI>();
    registry.Add<ThankYouNoteUI>();
    // Publisher
    registry.Add<Ads>();
    registry.Add<GameScene>();
    registry.Add<MainMenuScript>();
    // Settings
    registry.Add<FullscreenModeDropdownUI>();
    registry.Add<GetValueFromDropdownAndChangeLanguage>();
    registry.Add<LocaleManager>();
    registry.Add<ResolutionManager>();
    // Widgets
    registry.Add<ButtonVisual>();
    registry.Add<ButtonVisualParentIdentifier>();
    registry.Add<Tooltip>();
    registry.Add<TrailerScript>();
    registry.Add<UIBobbing>();
}

}  // namespace quendrel
