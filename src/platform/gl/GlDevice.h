#pragma once

#include <array>
#include <map>

#include "engine/render/GraphicsDevice.h"

namespace platform {

class GlProgram;

/// Draws with OpenGL ES 3.0, in the context that is current throughout its life.
class GlDevice : public engine::GraphicsDevice {
public:
    explicit GlDevice(const engine::PixelRect& screen);
    ~GlDevice() override;
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;

    /// The part of the window that serves as the game's screen, from its lower left corner.
    void SetScreenArea(const engine::PixelRect& area) { screenArea = area; }
    /// Blackens what a window of this size shows beside the screen.
    void PaintBars(int windowWidth, int windowHeight) const;

    std::unique_ptr<engine::DeviceTexture> CreateTexture(int width, int height, engine::TextureFilter filter) override;
    void SetTarget(engine::DeviceTexture* target) override;
    void Clear(const engine::Color& color) override;
    void Draw(const engine::DrawCall& call) override;
    void EndPass() override;
    engine::Bitmap ReadPixels() override;

private:
    engine::PixelRect screenArea;
    engine::PixelRect targetArea;
    int viewportScale = 1;
    unsigned textureFormat;
    std::array<unsigned, 2> buffers{}; // vertices, indices
    std::map<const engine::Shader*, std::unique_ptr<GlProgram>> programs;
};

} // namespace platform
