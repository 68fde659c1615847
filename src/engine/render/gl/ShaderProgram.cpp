/*
 * Compiles and links a pair of shader files, then lists the location of each active uniform, so
 * that setting one by name does not ask the driver again. A failure to compile or link is thrown
 * with the driver's log as its text.
 */
#include "engine/render/gl/ShaderProgram.h"

#include <algorithm>
#include <array>

#include "engine/data/DataError.h"
#include "engine/data/DataFiles.h"

namespace quendrel {
namespace {

using Message = std::array<char, 512>;

void Attach(GLuint program, GLenum kind, const DataFile& file, const std::string& defines) {
    const std::string source = "#version 300 es\nprecision highp float;\n" + defines + "#line 1\n" + file.bytes;
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // While attached it is only marked for deletion, so its status and log can still be read
    // below.
    glDeleteShader(shader);  // The program keeps it.

    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (isCompiled) return;
    Message message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    throw DataError(file.path, message.data());
}

}  // namespace

ShaderProgram::ShaderProgram(const DataFiles& files, const std::string& name, const std::string& defines)
    : _program(glCreateProgram()) {
    // Kept in a variable because an error in linking is reported under its path.
    const DataFile fragment = files.Read("shaders/" + name + ".frag");
    Attach(_program, GL_VERTEX_SHADER, files.Read("shaders/" + name + ".vert"), defines);
    Attach(_program, GL_FRAGMENT_SHADER, fragment, defines);
    glLinkProgram(_program);

    Message text{};
    GLint isLinked = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        glGetProgramInfoLog(_program, text.size(), nullptr, text.data());
        throw DataError(fragment.path, text.data());
    }

    GLint count = 0;
    glGetProgramiv(_program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(_program, static_cast<GLuint>(index), text.size(), nullptr, &size, &type, text.data());
        _uniforms.emplace_back(text.data(), glGetUniformLocation(_program, text.data()));
    }
}

GLint ShaderProgram::Locate(std::string_view name) const {
    const auto found = std::ranges::find_if(_uniforms, [name](const auto& uniform) { return uniform.first == name; });
    // OpenGL ignores a value set at location -1. This lets `SurfacePainter` set the same uniforms
    // on all its variants, whichever of them each one uses.
    return found == _uniforms.end() ? -1 : found->second;
}

}  // namespace quendrel
