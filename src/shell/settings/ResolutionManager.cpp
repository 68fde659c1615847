/*
 * Builds a list of resolutions on creation and applies picks from it by index, so the option
 * texts, the current index and the setter all refer to the same sorted list. Screen modes have no
 * such list: they go straight to the display and are read back from it.
 */
#include "shell/settings/ResolutionManager.h"

#include "engine/core/Preferences.h"
#include "engine/data/Schema.h"

namespace quendrel {
namespace {

constexpr const char* PLAYER_PREFS_RESOLUTION = "Resolution";

Int2 SizeOf(const Resolution& resolution) { return {resolution.width, resolution.height}; }

}  // namespace

void ResolutionManager::Describe(Schema<ResolutionManager>& schema) {
    using Self = ResolutionManager;
    schema.Field("_localizedExclusiveFullscreen", &Self::_localizedExclusiveFullscreen);
    schema.Field("_localizedWindowFullscreen", &Self::_localizedWindowFullscreen);
    schema.Field("_localizedMaximizedWindow", &Self::_localizedMaximizedWindow);
    schema.Field("_localizedWindowed", &Self::_localizedWindowed);
}

std::vector<std::string> ResolutionManager::GetResolutionOptions() const {
    std::vector<std::string> options;
    options.reserve(_filteredResolutions.size());
    for (const Resolution& resolution : _filteredResolutions) {
        options.push_back(fmt::format("{0}x{1}", resolution.width, resolution.height));
    }
    return options;
}

void ResolutionManager::SetResolution(int resolutionIndex) {
    // With an empty list, every index is refused here.
    if (resolutionIndex < 0 || resolutionIndex >= std::ssize(_filteredResolutions)) return;
    const Int2 size = SizeOf(_filteredResolutions[static_cast<std::size_t>(resolutionIndex)]);
    // The index moves only when the display reports success, so the getter does not name a size
    // that was refused.
    if (Use<Display>().SetResolution(size)) _currentResolutionIndex = resolutionIndex;
}

std::vector<std::string> ResolutionManager::GetFullscreenModeOptions() const {
    // Callers turn a row number into a `ScreenMode`, so swapping two texts would make a row set a
    // mode it does not name.
    return {_localizedExclusiveFullscreen.Resolve(), _localizedWindowFullscreen.Resolve(),
            _localizedMaximizedWindow.Resolve(), _localizedWindowed.Resolve()};
}

void ResolutionManager::SetFullscreenMode(ScreenMode mode) {
    Use<Display>().SetMode(mode);
    // Logs the mode that the display reports, not the one asked for.
    Log::Info("Screen mode set to: {}", EnumName(Use<Display>().Mode()));
}

void ResolutionManager::DeletePlayerPref() { Use<Preferences>().DeleteKey(PLAYER_PREFS_RESOLUTION); }

void ResolutionManager::OnCreate() {
    if (Instance) {
        Object().Destroy();
    } else {
        Instance = this;
    }

    const Display& display = Use<Display>();
    _resolutions = display.Resolutions();
    _currentRefreshRate = static_cast<float>(display.CurrentResolution().refreshRate);
    for (const Resolution& one : _resolutions) {
        // A size offered at several refresh rates would otherwise be listed more than once.
        if (static_cast<float>(one.refreshRate) == _currentRefreshRate) _filteredResolutions.push_back(one);
    }
    // Width decides and height breaks a tie: 1920x1200, then 1920x1080, then 1600x1200.
    std::ranges::sort(_filteredResolutions, std::greater(),
                      [](const Resolution& one) { return std::pair(one.width, one.height); });

    // Must follow the sort, because the index is a position in the sorted list. A display size
    // that is not listed leaves the index at its initial 0.
    const auto current = std::ranges::find(_filteredResolutions, display.Size(), SizeOf);
    if (current != _filteredResolutions.end()) {
        _currentResolutionIndex = static_cast<int>(current - _filteredResolutions.begin());
    }
}

}  // namespace quendrel
