/*
 * Ties one OpenGL name to the life of a C++ object: it is generated on construction and deleted on
 * destruction, so the context must be current at both times. The pair of functions is part of the
 * type.
 */
#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace quendrel {

/// Owns one OpenGL object.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlName {
public:
    GlName() { Generate(1, &_name); }
    // A copy would delete the same name a second time.
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;
    ~GlName() { Delete(1, &_name); }

    // Lets the object be passed straight to OpenGL calls.
    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using GlBuffer = GlName<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlName<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlName<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlSampler = GlName<glGenSamplers, glDeleteSamplers>;
using GlTexture = GlName<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlName<glGenVertexArrays, glDeleteVertexArrays>;

/// OpenGL takes offsets into a buffer as pointers.
inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace quendrel
