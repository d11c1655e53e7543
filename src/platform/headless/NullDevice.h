#pragma once

#include "engine/render/GraphicsDevice.h"

namespace platform {

/// A device that takes every call and draws nothing: for measuring and counting what the engine itself does.
class NullDevice final : public engine::GraphicsDevice {
public:
    std::unique_ptr<engine::DeviceTexture> CreateTexture(int, int, engine::TextureFilter) override {
        return std::make_unique<NullTexture>();
    }
    void SetTarget(engine::DeviceTexture*) override {}
    void Clear(const engine::Color&) override {}
    void Draw(const engine::DrawCall&) override {}
    void EndPass() override {}
    engine::Bitmap ReadPixels() override { return {1, 1}; }

private:
    struct NullTexture final : engine::DeviceTexture {
        void Upload(int, std::span<const engine::Pixel>, engine::ChannelOrder) override {}
    };
};

} // namespace platform
