#pragma once

#include "engine/ui/UiDropdown.h"

namespace quendrel {

/// A dropdown of the full-screen modes, for a screen that has no options panel.
class FullscreenModeDropdownUI final : public Component {
public:
    static void Describe(Schema<FullscreenModeDropdownUI>& schema);

private:
    void OnStart() override;

    void OnFullscreenModeChanged(int modeIndex);

    Ref<UiDropdown> _fullscreenModeDropdown;
};

}  // namespace quendrel
