#pragma once

namespace quendrel {

/// Lets the game ask the loop that runs it to end after this frame.
class Application {
public:
    void Quit() { _isQuitting = true; }
    bool IsQuitting() const { return _isQuitting; }

private:
    bool _isQuitting = false;
};

}  // namespace quendrel
