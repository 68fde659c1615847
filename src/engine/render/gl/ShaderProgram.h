#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/gl/GlName.h"

namespace quendrel {

class DataFiles;

/// shaders/NAME.vert and shaders/NAME.frag, linked. One that does not compile is a `DataError`.
class ShaderProgram {
public:
    /// `defines` are lines to put before both.
    ShaderProgram(const DataFiles& files, const std::string& name, const std::string& defines = {});
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram() { glDeleteProgram(_program); }

    void Use() const { glUseProgram(_program); }

    /// These need the program to be in use. A uniform that it lacks is passed over.
    void Set(std::string_view name, int value) const { glUniform1i(Locate(name), value); }
    void Set(std::string_view name, float value) const { glUniform1f(Locate(name), value); }
    void Set(std::string_view name, const Vec2& value) const { glUniform2fv(Locate(name), 1, &value.x); }
    void Set(std::string_view name, const Vec3& value) const { glUniform3fv(Locate(name), 1, &value.x); }
    void Set(std::string_view name, const Vec4& value) const { glUniform4fv(Locate(name), 1, &value.x); }
    void Set(std::string_view name, const Mat4& value) const {
        glUniformMatrix4fv(Locate(name), 1, GL_FALSE, &value[0].x);
    }

private:
    GLint Locate(std::string_view name) const;

    GLuint _program;
    std::vector<std::pair<std::string, GLint>> _uniforms;
};

}  // namespace quendrel
