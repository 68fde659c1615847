#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Services.h"
#include "engine/render/QuadBatch.h"

namespace quendrel {

/// Draws the stage, and the interface over it. With a display that has no window, it does nothing.
class Renderer {
public:
    explicit Renderer(Services& services);
    ~Renderer();

    /// Draws and shows the scene as it stands.
    void Draw();

    /// Returns once all that was drawn has reached the display.
    void Finish();

    /// Draws the scene as it stands, and hands the picture back. Without a window it is empty.
    Bitmap Screenshot();

    /// Raised for each frame that is drawn, with an empty batch to fill.
    Event<QuadBatch&> OnDrawInterface;

    /// Whether `Engine::Step` draws. Whoever drives the engine may skip frames, or draw them apart.
    bool drawsEveryStep = true;

private:
    struct Passes;

    void Compose();

    Services& _services;
    std::unique_ptr<Passes> _passes;
};

}  // namespace quendrel
