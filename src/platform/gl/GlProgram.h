#pragma once

#include <GLES3/gl3.h>

#include "engine/render/Material.h"

namespace platform {

/// One of the engine's fragment shaders, linked with the vertex shader that they all share.
class GlProgram {
public:
    enum Attribute : GLuint { Position, Uv, Color, Uv2 };

    /// Throws when the shader does not compile.
    explicit GlProgram(const engine::Shader& shader);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use(const engine::Mat4& projection, const engine::Material& material);

private:
    GLuint program = glCreateProgram();
    GLint projectionLocation = -1;
    GLint colorLocation = -1;
    std::map<std::string, float> floatsSet;
};

} // namespace platform
