#pragma once

#include "engine/render/PostProcessProfile.h"
#include "engine/render/gl/Samplers.h"
#include "engine/render/gl/ShaderProgram.h"

namespace quendrel {

/// Gives the world a small picture to be drawn into, ages it, and blows it up to the display.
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
    GlTexture _aged;
    GlFramebuffer _agedTarget;
    Int2 _size{0};
    int _scale = 1;
};

}  // namespace quendrel
