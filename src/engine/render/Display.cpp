/*
 * Keeps the size and mode of the picture in step with a window, or holds them alone when there is
 * none. A change goes to the window first, is recorded only once accepted, and ends in
 * FollowWindow, which reads back the size that came of it. The chosen size is kept apart from the
 * current one, so that leaving full screen can restore it.
 */
#include "engine/render/Display.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/render/GameWindow.h"

namespace quendrel {
namespace {

constexpr Resolution kImaginaryScreen{1920, 1080, 60};
constexpr int kLargestSide = 8192;
constexpr std::array<Int2, 7> kUsualSizes{
    {{1920, 1080}, {1600, 900}, {1600, 720}, {1280, 960}, {1280, 720}, {1024, 768}, {960, 540}}};

Resolution DesktopOf(const GameWindow* window) {
    // An offscreen window reports a desktop of width 0, so it gets the imaginary screen too.
    return window && window->Desktop().width > 0 ? window->Desktop() : kImaginaryScreen;
}

}  // namespace

Display::Display(const DisplayOptions& options) : _size(options.size), _chosenSize(options.size) {
    if (options.kind != DisplayKind::None) _window = std::make_unique<GameWindow>(options);
    if (_window && _window->OpensMaximised()) _mode = ScreenMode::MaximizedWindow;
    FollowWindow();
    _chosenSize = _size;  // A window made smaller than asked, to fit the screen, is as large as a windowed one may be.
}

Display::~Display() = default;

std::vector<Resolution> Display::Resolutions() const {
    std::vector<Resolution> offered;
    const auto offer = [&offered](const Resolution& resolution) {
        if (std::ranges::find(offered, resolution) == offered.end()) offered.push_back(resolution);
    };
    if (_window) std::ranges::for_each(_window->ScreenResolutions(), offer);
    const Resolution desktop = DesktopOf(_window.get());
    for (const Int2 size : kUsualSizes) {
        // A 1366x768 desktop lets 1280x720, 1024x768 and 960x540 through; 1280x960 is too high for
        // it.
        if (size.x <= desktop.width && size.y <= desktop.height) offer({size.x, size.y, desktop.refreshRate});
    }
    offer(CurrentResolution());
    return offered;
}

Resolution Display::CurrentResolution() const { return {_size.x, _size.y, DesktopOf(_window.get()).refreshRate}; }

bool Display::SetResolution(Int2 size) {
    const bool isSensible = std::min(size.x, size.y) > 0 && std::max(size.x, size.y) <= kLargestSide;
    if (!isSensible || (_window && !_window->Apply(_mode, size))) {
        Log::Warning("The display refuses the resolution {}x{}", size.x, size.y);
        return false;
    }
    _size = _chosenSize = size;
    FollowWindow();
    return true;
}

void Display::SetMode(ScreenMode mode) {
    if (_window && !_window->Apply(mode, _chosenSize)) {
        Log::Warning("The display refuses the screen mode {}", EnumName(mode));
        return;
    }
    // The mode has to change before FollowWindow: still marked Windowed, it would take the size of
    // the full screen for the chosen one.
    _mode = mode;
    FollowWindow();
}

void Display::FollowWindow() {
    if (_window) _size = _window->Size();
    if (_mode == ScreenMode::Windowed) _chosenSize = _size;
}

}  // namespace quendrel
