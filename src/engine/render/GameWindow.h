#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "engine/render/Display.h"

struct SDL_Window;

namespace quendrel {

class Application;
class Input;

/// The platform's window, with its OpenGL ES context.
class GameWindow {
public:
    explicit GameWindow(const DisplayOptions& options);
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;
    ~GameWindow() { Close(); }

    Int2 Size() const;
    bool OpensMaximised() const { return _opensMaximised; }
    Resolution Desktop() const;
    std::vector<Resolution> ScreenResolutions() const;

    /// False when the platform refuses.
    bool Apply(ScreenMode mode, Int2 size);

    /// Hands over what the player has done since the last call. Closing the window quits.
    void PassOnEvents(Input& input, Application& application);

    void Present();

private:
    bool Open(Int2 size, bool isMaximised = false);
    void Close();
    bool Reopen(Int2 size);
    bool EnterExclusive(Int2 size);
    int ScreenIndex() const;

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _isOffscreen = false;
    bool _opensMaximised = false;
    std::chrono::steady_clock::duration _shortestFrame{};
    std::chrono::steady_clock::time_point _lastPresented;
};

}  // namespace quendrel
