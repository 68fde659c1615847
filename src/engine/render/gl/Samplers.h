/*
 * Configures three sampler objects once; when bound to a unit, they overrule the filters and edges
 * of the texture there.
 */
#pragma once

#include "engine/render/gl/GlName.h"

namespace quendrel {

/// The ways that textures are read.
struct Samplers {
    Samplers() {
        // Reads smaller levels, so its textures need the whole chain of them. The other two read
        // level 0 alone.
        Configure(coarse, GL_NEAREST_MIPMAP_NEAREST, GL_NEAREST, GL_REPEAT);
        Configure(smooth, GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
        Configure(exact, GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE);
    }

    GlSampler coarse;  ///< Repeats, and shows its texels.
    GlSampler smooth;
    GlSampler exact;

private:
    static void Configure(GLuint sampler, GLint shrinking, GLint enlarging, GLint edges) {
        glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, shrinking);
        glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, enlarging);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, edges);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, edges);
    }
};

}  // namespace quendrel
