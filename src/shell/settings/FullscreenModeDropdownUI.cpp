/*
 * Fills a dropdown from the resolution manager at start, and sends each later pick back to it as a
 * screen mode.
 */
#include "shell/settings/FullscreenModeDropdownUI.h"

#include "engine/data/Schema.h"
#include "shell/settings/ResolutionManager.h"

namespace quendrel {

void FullscreenModeDropdownUI::Describe(Schema<FullscreenModeDropdownUI>& schema) {
    schema.Field("_fullscreenModeDropdown", &FullscreenModeDropdownUI::_fullscreenModeDropdown).Required();
}

void FullscreenModeDropdownUI::OnStart() {
    const auto manager = ResolutionManager::Instance;
    if (!manager) {
        Log::Error("ResolutionManager instance is missing!");
        return;
    }
    _fullscreenModeDropdown->SetOptions(manager->GetFullscreenModeOptions(), manager->GetCurrentFullscreenModeIndex());
    // Subscribed after the options are set, so that filling the dropdown does not reach the
    // handler.
    _fullscreenModeDropdown->OnValueChanged.Subscribe(this, &FullscreenModeDropdownUI::OnFullscreenModeChanged);
}

// The row number is cast straight to a mode, so the rows must keep the order of `ScreenMode`.
void FullscreenModeDropdownUI::OnFullscreenModeChanged(int modeIndex) {
    if (const auto manager = ResolutionManager::Instance)
        manager->SetFullscreenMode(static_cast<ScreenMode>(modeIndex));
}

}  // namespace quendrel
