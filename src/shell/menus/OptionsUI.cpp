/*
 * Connects each row of the options screen to the manager that owns the setting. A step button
 * calls its manager and then has the numbers read afresh, so the texts follow the managers and not
 * the clicks. The dropdowns work the same way through ResolutionManager, with the list set again
 * after a choice. The bindings are made on creation, while the managers' values are first read on
 * start, and the numbers are read again whenever the screen is opened.
 */
#include "shell/menus/OptionsUI.h"

#include "engine/data/Schema.h"
#include "player/input/InputManager.h"
#include "shell/audio/MusicManager.h"
#include "shell/audio/SoundManager.h"
#include "shell/settings/LocaleManager.h"
#include "shell/settings/ResolutionManager.h"

namespace quendrel {
namespace {

// Does nothing without a MusicManager, so the master row still works for the effects alone.
void IncreaseMusicVolume() {
    if (MusicManager::Instance) MusicManager::Instance->IncreaseVolume();
}

void DecreaseMusicVolume() {
    if (MusicManager::Instance) MusicManager::Instance->DecreaseVolume();
}

// The first row is the master volume: it takes the music along.
void IncreaseBothVolumes() {
    // Each manager takes one step of its own; neither level is copied to the other, so different
    // levels can stay different.
    SoundManager::Instance->IncreaseVolume();
    IncreaseMusicVolume();
}

void DecreaseBothVolumes() {
    SoundManager::Instance->DecreaseVolume();
    DecreaseMusicVolume();
}

}  // namespace

void OptionsUI::Describe(Schema<OptionsUI>& schema) {
    using Self = OptionsUI;
    schema.Inherit<MenuScreen>();
    MustHaveVisual(schema.Field("_backButton", &Self::_backButton).Required());
    MustHaveVisual(
        schema.Field("_soundEffectVolumeIncreaseButton", &Self::_soundEffectVolumeIncreaseButton).Required());
    MustHaveVisual(
        schema.Field("_soundEffectVolumeDecreaseButton", &Self::_soundEffectVolumeDecreaseButton).Required());
    schema.Field("_soundEffectVolumeText", &Self::_soundEffectVolumeText).Required();
    // The music row is optional, so these are not Required; HasVisual lets an unset one pass.
    MustHaveVisual(schema.Field("_musicVolumeIncreaseButton", &Self::_musicVolumeIncreaseButton));
    MustHaveVisual(schema.Field("_musicVolumeDecreaseButton", &Self::_musicVolumeDecreaseButton));
    schema.Field("_musicVolumeText", &Self::_musicVolumeText);
    MustHaveVisual(schema.Field("_mouseSensitivityIncreaseButton", &Self::_mouseSensitivityIncreaseButton).Required());
    MustHaveVisual(schema.Field("_mouseSensitivityDecreaseButton", &Self::_mouseSensitivityDecreaseButton).Required());
    schema.Field("_mouseSensitivityText", &Self::_mouseSensitivityText).Required();
    MustHaveVisual(schema.Field("_resolutionDropdown", &Self::_resolutionDropdown).Required());
    MustHaveVisual(schema.Field("_fullscreenModeDropdown", &Self::_fullscreenModeDropdown).Required());
    // One music button is enough to need the text. With neither, the check passes and the text may
    // be unset.
    schema.Check("_musicVolumeText", "a text to go with the music buttons",
                 [](const Self& self) { return !self.HasMusicRow() || self._musicVolumeText; });
}

void OptionsUI::TransitionUIInWithBackAction(Action onBack) {
    // Before the fade, so that the screen appears with current numbers.
    UpdateVisual();
    SubScreen::TransitionUIInWithBackAction(std::move(onBack));
}

void OptionsUI::OnCreate() {
    Bind(_backButton, [this] { TransitionUIOut(); });
    BindStep(_soundEffectVolumeIncreaseButton, IncreaseBothVolumes);
    BindStep(_soundEffectVolumeDecreaseButton, DecreaseBothVolumes);
    if (_musicVolumeIncreaseButton) BindStep(_musicVolumeIncreaseButton, IncreaseMusicVolume);
    if (_musicVolumeDecreaseButton) BindStep(_musicVolumeDecreaseButton, DecreaseMusicVolume);
    // The dropdowns are only registered here, to be enabled and disabled with the buttons. Their
    // handlers come in InitializeDropdown.
    AddControl(_resolutionDropdown);
    AddControl(_fullscreenModeDropdown);
    // Captures nothing, as BindStep takes a plain function pointer.
    BindStep(_mouseSensitivityIncreaseButton, [] { InputManager::Instance->IncreaseSensitivity(); });
    BindStep(_mouseSensitivityDecreaseButton, [] { InputManager::Instance->DecreaseSensitivity(); });
}

void OptionsUI::OnStart() {
    UpdateVisual();
    HideUI();
    CloseOnCancelAction();
    // Holds without a ResolutionManager too, since the handler tests for one.
    LocaleManager::Instance->OnLocaleChanged.Subscribe(this, &OptionsUI::LocalManager_OnLocaleChanged);
    if (ResolutionManager::Instance) {
        InitializeDropdown();
    } else {
        Log::Error("ResolutionManager instance is missing!");
    }
}

void OptionsUI::BindStep(Ref<UiButton> button, void (*step)()) {
    const auto stepAndShow = [this, step] {
        step();
        UpdateVisual();
    };
    Bind(button, stepAndShow, HoverArea::Control);
}

void OptionsUI::UpdateVisual() {
    _soundEffectVolumeText->SetText(fmt::format("{}", SoundManager::Instance->GetVolume()));
    _mouseSensitivityText->SetText(fmt::format("{}", InputManager::Instance->GetSensitivity()));
    if (HasMusicRow() && MusicManager::Instance) {
        _musicVolumeText->SetText(fmt::format("{}", MusicManager::Instance->GetVolume()));
    }
}

void OptionsUI::InitializeDropdown() {
    const ResolutionManager& manager = *ResolutionManager::Instance;
    // Filled before the subscription, so this first fill cannot reach the handler.
    _resolutionDropdown->SetOptions(manager.GetResolutionOptions(), manager.GetCurrentResolutionIndex());
    _resolutionDropdown->OnValueChanged.Subscribe(this, &OptionsUI::OnResolutionChanged);
    UpdateFullscreenModeDropdown();
    _fullscreenModeDropdown->OnValueChanged.Subscribe(this, &OptionsUI::OnFullscreenModeChanged);
}

void OptionsUI::UpdateFullscreenModeDropdown() {
    if (const auto manager = ResolutionManager::Instance) {
        _fullscreenModeDropdown->SetOptions(manager->GetFullscreenModeOptions(),
                                            manager->GetCurrentFullscreenModeIndex());
    }
}

// The display may refuse a choice, so each dropdown goes on to show what came of it.
void OptionsUI::OnResolutionChanged(int resolutionIndex) {
    const auto manager = ResolutionManager::Instance;
    if (!manager) return;
    manager->SetResolution(resolutionIndex);
    _resolutionDropdown->SetOptions(manager->GetResolutionOptions(), manager->GetCurrentResolutionIndex());
}

void OptionsUI::OnFullscreenModeChanged(int modeIndex) {
    // The index is cast straight to ScreenMode, so the options must be listed in the order of its
    // values: entry 1 becomes the mode whose value is 1.
    if (ResolutionManager::Instance) ResolutionManager::Instance->SetFullscreenMode(static_cast<ScreenMode>(modeIndex));
    UpdateFullscreenModeDropdown();
}

}  // namespace quendrel
