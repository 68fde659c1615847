#include "engine/render/GameWindow.h"

#include <SDL.h>

#include <stdexcept>
#include <string>
#include <thread>

#include "engine/core/Application.h"
#include "engine/input/SdlInput.h"

namespace quendrel {
namespace {

constexpr int kUsualRefreshRate = 60;
constexpr Int2 kSmallestWindow{320, 180};
constexpr std::string_view kOffscreenDriver = "offscreen";

Resolution ResolutionOf(const SDL_DisplayMode& mode) {
    return {mode.w, mode.h, mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate};
}

/// What there is of a screen smaller than the window would be, as a phone's or an old monitor's.
std::optional<Int2> ScreenSmallerThan(Int2 size) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return std::nullopt;
    return usable.w < size.x || usable.h < size.y ? std::optional(Int2(usable.w, usable.h)) : std::nullopt;
}

}  // namespace

GameWindow::GameWindow(const DisplayOptions& options) {
    const auto fail = [this](const std::string& reason) {
        Close();
        throw std::runtime_error("Cannot open a window: " + reason);
    };
    const bool wantsOffscreen = options.kind == DisplayKind::Offscreen;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (wantsOffscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffscreenDriver.data(), SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, wantsOffscreen ? "1" : "0");
    const bool isDriverChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    if (!isDriverChosen && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) fail("there is no display");
    if (!wantsOffscreen) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail(SDL_GetError());

    // SDL may fall back on a driver that shows nothing, where a player would wait for ever.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    _isOffscreen = driver == kOffscreenDriver;
    if ((_isOffscreen || driver == "dummy") && !isDriverChosen) fail("the display does not answer");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // Offscreen, the driver stays for the next window: it is slow to load, and leaks when it is unloaded.
    if (_isOffscreen) SDL_GL_LoadLibrary(nullptr);
    // On a smaller screen the window opens maximised, so that its title bar and its frame fit too: a window as large
    // as the screen would hang its bottom off it.
    const std::optional<Int2> screen = _isOffscreen ? std::nullopt : ScreenSmallerThan(options.size);
    _opensMaximised = screen.has_value();
    if (!Open(screen.value_or(options.size), _opensMaximised)) fail(SDL_GetError());
    _context = SDL_GL_CreateContext(_window);
    if (!_context) fail(std::string("no OpenGL ES 3.0: ") + SDL_GetError());
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    if (wantsOffscreen) return;

    // Some drivers never wait for the screen, and none does for a hidden window: keep just above its pace.
    if (options.vsync) _shortestFrame = std::chrono::microseconds(950'000 / Desktop().refreshRate);
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_StopTextInput();  // Or an input method would take the keys that walk.
}

bool GameWindow::Open(Int2 size, bool isMaximised) {
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | (isMaximised ? SDL_WINDOW_MAXIMIZED : 0);
    SDL_Window* window =
        SDL_CreateWindow("Quendrel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!window) return false;
    SDL_SetWindowMinimumSize(window, kSmallestWindow.x, kSmallestWindow.y);
    _window = window;
    return true;
}

void GameWindow::Close() {
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    if (!_isOffscreen) SDL_Quit();
}

Int2 GameWindow::Size() const {
    Int2 size;
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return glm::max(size, 1);
}

int GameWindow::ScreenIndex() const { return std::max(SDL_GetWindowDisplayIndex(_window), 0); }

Resolution GameWindow::Desktop() const {
    SDL_DisplayMode mode{};
    if (!_isOffscreen) SDL_GetDesktopDisplayMode(ScreenIndex(), &mode);
    return ResolutionOf(mode);
}

std::vector<Resolution> GameWindow::ScreenResolutions() const {
    std::vector<Resolution> resolutions;
    for (int index = 0; !_isOffscreen && index < SDL_GetNumDisplayModes(ScreenIndex()); ++index) {
        SDL_DisplayMode mode{};
        if (SDL_GetDisplayMode(ScreenIndex(), index, &mode) == 0) resolutions.push_back(ResolutionOf(mode));
    }
    return resolutions;
}

bool GameWindow::Apply(ScreenMode mode, Int2 size) {
    if (_isOffscreen) return size == Size() || Reopen(size);
    if (mode == ScreenMode::ExclusiveFullScreen) return EnterExclusive(size);
    if (mode == ScreenMode::FullScreenWindow) {
        return SDL_SetWindowFullscreen(_window, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
    }
    if (SDL_SetWindowFullscreen(_window, 0) != 0) return false;
    if (mode == ScreenMode::MaximizedWindow) {
        SDL_MaximizeWindow(_window);
    } else {
        SDL_RestoreWindow(_window);
        SDL_SetWindowSize(_window, size.x, size.y);
        SDL_SetWindowPosition(_window, SDL_WINDOWPOS_CENTERED_DISPLAY(ScreenIndex()),
                              SDL_WINDOWPOS_CENTERED_DISPLAY(ScreenIndex()));
    }
    return true;
}

// An offscreen surface keeps the size it was made with.
bool GameWindow::Reopen(Int2 size) {
    SDL_Window* old = _window;
    if (!Open(size)) return false;
    SDL_GL_MakeCurrent(_window, _context);
    SDL_DestroyWindow(old);
    return true;
}

bool GameWindow::EnterExclusive(Int2 size) {
    const SDL_DisplayMode wanted{0, size.x, size.y, 0, nullptr};
    SDL_DisplayMode closest{};
    return SDL_GetClosestDisplayMode(ScreenIndex(), &wanted, &closest) &&
           SDL_SetWindowDisplayMode(_window, &closest) == 0 &&
           SDL_SetWindowFullscreen(_window, SDL_WINDOW_FULLSCREEN) == 0;
}

void GameWindow::PassOnEvents(Input& input, Application& application) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        Int2 pointsAcross;
        SDL_GetWindowSize(_window, &pointsAcross.x, &pointsAcross.y);
        FeedSdlEvent(input, event, pointsAcross, Size());
        if (event.type == SDL_QUIT) application.Quit();
    }
}

void GameWindow::Present() {
    SDL_GL_SwapWindow(_window);
    std::this_thread::sleep_until(_lastPresented + _shortestFrame);
    _lastPresented = std::chrono::steady_clock::now();
}

}  // namespace quendrel

#ifdef __SANITIZE_ADDRESS__
// Mesa keeps a few tables for good, which look like leaks once its driver is unloaded. So under the sanitizers no
// library is: Mesa needs no suppression, and a report can still name the driver's functions.
extern "C" int dlclose(void* /*library*/) noexcept { return 0; }

// SDL looks for the desktop's message bus, whose library loses a buffer over it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif
