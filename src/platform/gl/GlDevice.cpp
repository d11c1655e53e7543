/*
 * Draws textured quads through OpenGL ES, either into the window's screen area or into a texture.
 * The constructor leaves one vertex buffer, one fixed index buffer and the attribute layout bound,
 * and Draw relies on those bindings instead of setting them again. SetTarget comes before Draw and
 * ReadPixels: it binds the framebuffer and sets the scissor, the viewport and the viewportScale by
 * which Draw shrinks each projection. Clear switches the scissor test off and Draw switches it on
 * again. Colours are premultiplied by their alpha throughout.
 */
#include "platform/gl/GlDevice.h"

#include <cstddef>
#include <utility>
#include <vector>

#include <SDL_video.h>
#include <glm/ext/matrix_transform.hpp>

#include "platform/gl/GlProgram.h"

namespace platform {
namespace {

using engine::Pixel;
using engine::Vertex;

/// Software renderers have their fast path only for textures in the window's own channel order.
constexpr GLenum BgraFormat = 0x80E1;

// With 2 on each side the viewport is at most 5 times as wide and as high as the target.
constexpr int WidestMargin = 2; // whole targets, on each side

// Owns a GL texture and, once it has served as a target, a framebuffer around it. The context must
// be current when it is made and when it is destroyed.
class GlTexture final : public engine::DeviceTexture {
public:
    GlTexture(int columns, int rows, GLenum pixelFormat, GLint filter)
        : width(columns), height(rows), format(pixelFormat), ownFilter(filter), shownFilter(filter) {
        glGenTextures(1, &texture);
        Bind();
        // The null pointer reserves storage without filling it, so the contents are undefined
        // until an upload or a drawing covers them. An unsized format must be given alike as
        // internal format and as pixel format in OpenGL ES.
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        // Clamping keeps linear filtering at one edge from mixing in texels of the opposite edge.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }

    ~GlTexture() override {
        // GL ignores the name 0, so a texture that was never a target needs no check here.
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &texture);
    }

    // A copy would delete the same GL names a second time.
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    // Takes whole rows: the number of rows is the number of pixels divided by the width. At a
    // width of 64, 6400 pixels from row 10 on fill rows 10 to 109.
    void Upload(int firstRow, std::span<const Pixel> pixels, engine::ChannelOrder order) override {
        Bind();
        const engine::ChannelOrder own = format == BgraFormat ? engine::ChannelOrder::Bgra : engine::ChannelOrder::Rgba;
        if (order == own) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, width, static_cast<int>(pixels.size()) / width, format,
                            GL_UNSIGNED_BYTE, pixels.data());
            return;
        }
        // Reordered a band at a time, which stays in the cache.
        constexpr std::size_t rowsAtOnce = 32;
        // The caller's pixels are read-only, so the swap works on a copy. 100 rows go up as bands
        // of 32, 32, 32 and 4.
        std::vector<Pixel> band;
        for (int row = firstRow; !pixels.empty(); row += rowsAtOnce) {
            const auto rows = pixels.first(std::min(pixels.size(), rowsAtOnce * width));
            band.assign(rows.begin(), rows.end());
            // Exchanging red and blue turns either channel order into the other, so one loop
            // serves both directions.
            for (Pixel& pixel : band) std::swap(pixel.r, pixel.b);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, width, static_cast<int>(band.size()) / width, format,
                            GL_UNSIGNED_BYTE, band.data());
            pixels = pixels.subspan(rows.size());
        }
    }

    void Bind() const { glBindTexture(GL_TEXTURE_2D, texture); }

    /// Binds it, sampled without filtering when `exact` says that filtering would change nothing.
    void BindToDraw(bool exact) const {
        Bind();
        // Filters are part of the texture's own state and last until changed, which is why
        // shownFilter can spare the GL calls when nothing differs.
        const GLint filter = exact ? GL_NEAREST : ownFilter;
        if (filter == shownFilter) return;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        shownFilter = filter;
    }

    // Makes the framebuffer on first use and keeps it. The returned area is the whole texture,
    // which SetTarget then uses for the scissor and the viewport.
    engine::PixelRect BindAsTarget() {
        if (framebuffer == 0) glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        return {0, 0, width, height};
    }

private:
    int width;
    int height;
    GLenum format;
    GLint ownFilter;
    // Mutable because Draw reaches the texture through a const reference.
    mutable GLint shownFilter; // as the device last sampled it
    GLuint texture = 0;
    GLuint framebuffer = 0;
};

// GL ties the attribute to the buffer that is bound to GL_ARRAY_BUFFER at this moment. Bytes are
// normalized, so a colour channel of 255 arrives in the shader as 1; floats arrive as they are.
void SetAttribute(GLuint attribute, GLint parts, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes a buffer offset in the guise of a pointer
    const auto* start = reinterpret_cast<const void*>(offset);
    glVertexAttribPointer(attribute, parts, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex), start);
}

// Two triangles for each quad, whose corners follow one another around its edge: quad 1 gives 4,
// 5, 6 and 4, 6, 7. The indices are 16 bits wide, so MaxQuads may not exceed 16384.
std::vector<GLushort> QuadIndices() {
    std::vector<GLushort> indices;
    for (std::size_t quad = 0; quad < engine::DrawCall::MaxQuads; ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    return indices;
}

} // namespace

GlDevice::GlDevice(const engine::PixelRect& screen)
    : screenArea(screen),
      textureFormat(SDL_GL_ExtensionSupported("GL_EXT_texture_format_BGRA8888") ? BgraFormat : GL_RGBA) {
    channelOrder = textureFormat == BgraFormat ? engine::ChannelOrder::Bgra : engine::ChannelOrder::Rgba;
    glGenBuffers(2, buffers.data());
    // Must be bound before the SetAttribute calls, which refer to whichever buffer is bound.
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    SetAttribute(GlProgram::Position, 2, GL_FLOAT, offsetof(Vertex, position));
    SetAttribute(GlProgram::Uv, 2, GL_FLOAT, offsetof(Vertex, uv));
    SetAttribute(GlProgram::Color, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    SetAttribute(GlProgram::Uv2, 2, GL_FLOAT, offsetof(Vertex, uv2));

    const std::vector<GLushort> indices = QuadIndices();
    // Stays bound, since Draw passes a null pointer that means the start of this buffer.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(indices).size_bytes()), indices.data(),
                 GL_STATIC_DRAW);

    // For premultiplied colours: half-transparent white, 0.5 in all four channels, over pure red
    // gives 1, 0.5, 0.5.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

// The programs go after this body, with the map that owns them, so the context has to outlive the
// whole device.
GlDevice::~GlDevice() {
    glDeleteBuffers(2, buffers.data());
}

// The bars lie left, right, below and above, measured from the lower left corner. In a window of
// 1000 by 600 with a screen 800 wide at x 100, the side bars cover 0 to 100 and 900 to 1000.
// Afterwards the window is bound and the scissor sits on a bar, so SetTarget has to precede
// further drawing.
void GlDevice::PaintBars(int windowWidth, int windowHeight) const {
    const int right = screenArea.x + screenArea.width;
    const int top = screenArea.y + screenArea.height;
    const std::array<engine::PixelRect, 4> bars{{{0, 0, screenArea.x, windowHeight},
                                                 {right, 0, windowWidth - right, windowHeight},
                                                 {0, 0, windowWidth, screenArea.y},
                                                 {0, top, windowWidth, windowHeight - top}}};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(0, 0, 0, 1);
    glEnable(GL_SCISSOR_TEST);
    for (const engine::PixelRect& bar : bars) {
        // A screen that reaches the window's edge leaves no bar there, and GL rejects a negative
        // scissor size.
        if (bar.width <= 0 || bar.height <= 0) continue;
        glScissor(bar.x, bar.y, bar.width, bar.height);
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

std::unique_ptr<engine::DeviceTexture> GlDevice::CreateTexture(int width, int height, engine::TextureFilter filter) {
    return std::make_unique<GlTexture>(width, height, textureFormat,
                                       filter == engine::TextureFilter::Point ? GL_NEAREST : GL_LINEAR);
}

// Null stands for the window. Any other target must come from CreateTexture, because the cast does
// not check its type.
void GlDevice::SetTarget(engine::DeviceTexture* target) {
    if (!target) glBindFramebuffer(GL_FRAMEBUFFER, 0);
    targetArea = target ? static_cast<GlTexture*>(target)->BindAsTarget() : screenArea;
    const auto [x, y, width, height] = targetArea;
    glScissor(x, y, width, height);

    // One quad that crosses the viewport's edge sends its whole batch down a software renderer's slow path. So the
    // viewport reaches far beyond the target, the projection shrinks to match, and the scissor does the cutting.
    std::array<GLint, 2> largest{};
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, largest.data());
    // With a limit of 8192 and a target of 1920 by 1080 the ratios are 4 and 7, so the margin is
    // (4 - 1) / 2 = 1 and the viewport is 3 targets wide and high. The target's width and height
    // must be above zero.
    const int margin = std::clamp((std::min(largest[0] / width, largest[1] / height) - 1) / 2, 0, WidestMargin);
    viewportScale = 1 + 2 * margin;
    glViewport(x - margin * width, y - margin * height, viewportScale * width, viewportScale * height);
}

void GlDevice::Clear(const engine::Color& color) {
    glDisable(GL_SCISSOR_TEST); // clearing everything is far quicker; the bars are painted afterwards
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlDevice::Draw(const engine::DrawCall& call) {
    const engine::Shader& shader = call.material.shader;
    // Programs are found by the shader's address, so a shader has to stay where it is for as long
    // as the device is used. If building one throws, the entry stays null and the next Draw tries
    // again.
    std::unique_ptr<GlProgram>& program = programs[&shader];
    if (!program) program = std::make_unique<GlProgram>(shader);
    // The enlarged viewport keeps the target's centre, so shrinking by the same factor puts each
    // point back in place. At a scale of 3, the right edge moves from 1 to 1/3, which is again the
    // target's right edge.
    const float shrink = 1.0f / static_cast<float>(viewportScale);
    program->Use(glm::scale(engine::Mat4(1), {shrink, shrink, 1}) * call.projection, call.material);
    glEnable(GL_SCISSOR_TEST);
    static_cast<const GlTexture&>(call.texture).BindToDraw(call.exact);
    (call.blend ? glEnable : glDisable)(GL_BLEND);

    // Replacing the whole buffer lets the driver hand out new storage instead of waiting for
    // earlier draws to finish with the old one.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(call.quads.size_bytes()), call.quads.data(), GL_STREAM_DRAW);
    // Four vertices become six indices: 40 vertices draw 60. More than MaxQuads quads would run
    // past the index buffer.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.quads.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
}

void GlDevice::EndPass() {
    glFlush();
}

// Reads whichever framebuffer is bound, lowest row first, and in RGBA order whatever the textures
// use.
engine::Bitmap GlDevice::ReadPixels() {
    engine::Bitmap bitmap(targetArea.width, targetArea.height);
    glReadPixels(targetArea.x, targetArea.y, targetArea.width, targetArea.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    return bitmap;
}

} // namespace platform
