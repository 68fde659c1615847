#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace quendrel {

class GameWindow;

enum class DisplayKind {
    None,       ///< Nothing is drawn, but the display has a size and a mode all the same.
    Offscreen,  ///< Drawn for real and never shown: for tests and tools.
    Window,
};

struct DisplayOptions {
    DisplayKind kind = DisplayKind::None;
    Int2 size{1280, 720};
    bool vsync = true;
};

enum class ScreenMode { ExclusiveFullScreen, FullScreenWindow, MaximizedWindow, Windowed };

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;  ///< Hertz.

    bool operator==(const Resolution&) const = default;
};

/// Where the picture goes.
class Display {
public:
    /// Throws a `std::runtime_error` when a window is asked for and cannot be had.
    explicit Display(const DisplayOptions& options);
    ~Display();

    Int2 Size() const { return _size; }
    float Aspect() const { return static_cast<float>(_size.x) / static_cast<float>(_size.y); }

    /// What the screen offers, and the usual window sizes that fit on it.
    std::vector<Resolution> Resolutions() const;
    Resolution CurrentResolution() const;
    ScreenMode Mode() const { return _mode; }

    /// What the screen refuses is logged as a warning, and leaves everything as it was.
    bool SetResolution(Int2 size);
    void SetMode(ScreenMode mode);

    /// Catches up with what the player or the desktop did to the window.
    void FollowWindow();

    /// Null when nothing is drawn.
    GameWindow* Window() const { return _window.get(); }

private:
    std::unique_ptr<GameWindow> _window;
    Int2 _size;
    Int2 _chosenSize;  ///< What a window goes back to after it has filled the screen.
    ScreenMode _mode = ScreenMode::Windowed;
};

}  // namespace quendrel
