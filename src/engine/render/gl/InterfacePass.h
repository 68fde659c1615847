/*
 * Keeps what drawing the interface needs between frames: two variants of one shader, a buffer and
 * its layout. The uploads and samplers are held by reference and must outlive it.
 */
#pragma once

#include "engine/render/QuadBatch.h"
#include "engine/render/gl/Samplers.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/gl/Uploads.h"

namespace quendrel {

/// Draws a batch of quads over the display.
class InterfacePass {
public:
    InterfacePass(const DataFiles& files, Uploads& uploads, const Samplers& samplers);

    void Draw(const QuadBatch& batch, Int2 displaySize);

private:
    Uploads& _uploads;
    const Samplers& _samplers;
    ShaderProgram _plain;
    ShaderProgram _textured;
    GlBuffer _corners;
    GlVertexArray _layout;
};

}  // namespace quendrel
