#pragma once

#include "engine/render/PostProcessProfile.h"
#include "engine/render/gl/Samplers.h"
#include "engine/render/gl/ShaderProgram.h"

namespace quendrel {

/// Gives the world a small picture to be drawn into, and ages it on its way to the display, blown up by a whole number.
class RetroPass {
public:
    RetroPass(const DataFiles& files, const Samplers& samplers);

    /// Binds and clears the small picture.
    void Begin(Int2 displaySize, const PostProcessProfile& profile);

    /// Leaves the display bound. The grain changes with `seconds`.
    void End(const PostProcessProfile& profile, float barWeight, double seconds);

private:
    void Resize(Int2 size);

    const Samplers& _samplers;
    ShaderProgram _program;
    GlVertexArray _noVertices;
    GlTexture _drawn;
    GlRenderbuffer _depth;
    GlFramebuffer _drawnTarget;
    Int2 _size{0};
    int _scale = 1;
};

}  // namespace quendrel
