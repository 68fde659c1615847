/*
 * Pairs step buttons with number texts and dropdowns with index handlers. A click runs its step
 * and then UpdateVisual; a dropdown passes the chosen index to its handler, which fills the list
 * again. A change of locale also refills the fullscreen list.
 */
#pragma once

#include "engine/ui/UiDropdown.h"
#include "shell/menus/SubScreen.h"

namespace quendrel {

/// The options screen. It keeps no values: each control calls the owner of its setting, which applies and saves it.
class OptionsUI final : public SubScreen {
public:
    OptionsUI() : SubScreen(TimeBase::Unscaled) {}

    static void Describe(Schema<OptionsUI>& schema);

    void TransitionUIInWithBackAction(Action onBack) override;

private:
    void OnCreate() override;
    void OnStart() override;

    // `step` cannot carry captured state, so it has to find its manager itself.
    void BindStep(Ref<UiButton> button, void (*step)());
    void UpdateVisual();
    void InitializeDropdown();
    void UpdateFullscreenModeDropdown();
    void OnResolutionChanged(int resolutionIndex);
    void OnFullscreenModeChanged(int modeIndex);
    void LocalManager_OnLocaleChanged() { UpdateFullscreenModeDropdown(); }

    // True with just one of the two, so users of the text need no further test once Describe's
    // check holds.
    bool HasMusicRow() const { return _musicVolumeIncreaseButton || _musicVolumeDecreaseButton; }

    Ref<UiButton> _backButton;
    Ref<UiButton> _soundEffectVolumeIncreaseButton;
    Ref<UiButton> _soundEffectVolumeDecreaseButton;
    Ref<UiText> _soundEffectVolumeText;
    Ref<UiButton> _musicVolumeIncreaseButton;
    Ref<UiButton> _musicVolumeDecreaseButton;
    Ref<UiText> _musicVolumeText;
    Ref<UiButton> _mouseSensitivityIncreaseButton;
    Ref<UiButton> _mouseSensitivityDecreaseButton;
    Ref<UiText> _mouseSensitivityText;
    Ref<UiDropdown> _resolutionDropdown;
    Ref<UiDropdown> _fullscreenModeDropdown;
};

}  // namespace quendrel
