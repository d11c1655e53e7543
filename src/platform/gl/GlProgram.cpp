/*
 * Builds a GL program from one engine shader and feeds it the uniforms of each draw. The same
 * source text serves both stages: the vertex stage sees it with VERTEX defined, the fragment stage
 * without. Use makes the program current and remembers the material's floats, so that they are
 * sent only when they change.
 */
#include "platform/gl/GlProgram.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace platform {
namespace {

// vColor must be declared before vUv: the fast path of Mesa 22's software renderer takes the first input for the
// colour.
constexpr const char* VertexSource = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 uv2;
uniform mat4 projection;
uniform vec4 materialColor;
out vec4 vColor;
out vec2 vUv;
out vec2 vUv2;
void PerVertex();
void main() {
    gl_Position = vec4((projection * vec4(position, 0.0, 1.0)).xy, 0.0, 1.0);
    vUv = uv;
    vUv2 = uv2;
    vColor = color * materialColor;
    PerVertex();
}
#define VERTEX
)";

// The closing line directive makes a complaint count lines from the start of the engine's own
// source.
constexpr const char* FragmentPrelude = R"(#version 300 es
precision highp float;
uniform highp sampler2D mainTexture;
in vec4 vColor;
in vec2 vUv;
in vec2 vUv2;
out vec4 fragColor;
#line 1
)";

/// Returns the first line of the compiler's complaint, if it has one.
std::string Attach(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    std::array<char, 512> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // GL only marks an attached shader for deletion, so it lasts as long as the program needs it.
    glDeleteShader(shader);
    // Each line break becomes a terminator, so the returned string ends after the first line.
    std::ranges::replace(log, '\n', '\0');
    return log.data();
}

} // namespace

GlProgram::GlProgram(const engine::Shader& shader) {
    const bool hasVertexPart = shader.source.find("#ifdef VERTEX") != std::string::npos;
    // The shared main calls PerVertex, so a shader without a vertex part gets an empty one;
    // otherwise linking would fail.
    const std::string vertexPart = hasVertexPart ? shader.source : "void PerVertex() {}";
    std::string complaint = Attach(program, GL_VERTEX_SHADER, (VertexSource + vertexPart).c_str());
    complaint += Attach(program, GL_FRAGMENT_SHADER, (FragmentPrelude + shader.source).c_str());
    // A stage that did not compile also makes the link fail, so one check covers both.
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        // The destructor does not run when the constructor throws.
        glDeleteProgram(program);
        throw std::runtime_error("shader \"" + shader.name + "\" does not compile: " + complaint);
    }
    projectionLocation = glGetUniformLocation(program, "projection");
    colorLocation = glGetUniformLocation(program, "materialColor");
}

GlProgram::~GlProgram() {
    glDeleteProgram(program);
}

void GlProgram::Use(const engine::Mat4& projection, const engine::Material& material) {
    // Has to come first, as glUniform calls act on the current program.
    glUseProgram(program);
    glUniformMatrix4fv(projectionLocation, 1, GL_FALSE, &projection[0][0]);
    const engine::Color& color = material.color;
    glUniform4f(colorLocation, color.r * color.a, color.g * color.a, color.b * color.a, color.a);

    if (material.floats == floatsSet) return;
    // Uniforms keep their values in the program. If one material sets a float and the next does
    // not name it, it must return to 0 instead of leaking into that draw.
    for (const auto& [name, value] : floatsSet) glUniform1f(glGetUniformLocation(program, name.c_str()), 0);
    floatsSet = material.floats;
    for (const auto& [name, value] : floatsSet) glUniform1f(glGetUniformLocation(program, name.c_str()), value);
}

} // namespace platform
