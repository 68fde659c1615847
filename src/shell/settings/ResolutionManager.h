#pragma once

#include <string>
#include <vector>

#include "engine/localization/LocalizedString.h"
#include "engine/render/Display.h"
#include "engine/scene/Component.h"

namespace quendrel {

/// Lists the resolutions and screen modes on offer, and applies a choice at once. Neither is stored.
class ResolutionManager final : public Component {
public:
    static inline Ref<ResolutionManager> Instance;

    static void Describe(Schema<ResolutionManager>& schema);

    std::vector<std::string> GetResolutionOptions() const;
    int GetCurrentResolutionIndex() const { return _currentResolutionIndex; }
    void SetResolution(int resolutionIndex);

    /// In the order of `ScreenMode`.
    std::vector<std::string> GetFullscreenModeOptions() const;
    int GetCurrentFullscreenModeIndex() const { return static_cast<int>(Use<Display>().Mode()); }
    void SetFullscreenMode(ScreenMode mode);

    void DeletePlayerPref();

private:
    void OnCreate() override;

    LocalizedString _localizedExclusiveFullscreen;
    LocalizedString _localizedWindowFullscreen;
    LocalizedString _localizedMaximizedWindow;
    LocalizedString _localizedWindowed;

    std::vector<Resolution> _resolutions;
    std::vector<Resolution> _filteredResolutions;  ///< Those at the current refresh rate, the largest first.
    float _currentRefreshRate = 0.0f;              ///< Hertz.
    int _currentResolutionIndex = 0;
};

}  // namespace quendrel
