#include "engine/render/Batcher.h"

namespace engine {

Batcher::Batcher(GraphicsDevice& graphicsDevice) : device(graphicsDevice), textures(graphicsDevice) {}

void Batcher::Begin(const TextureRef& target, const Mat4& viewProjection) {
    Flush();
    device.SetTarget(target ? &textures.Get(target) : nullptr);
    projection = viewProjection;
}

void Batcher::Clear(const Color& color) {
    Flush();
    device.Clear(color);
}

void Batcher::Draw(std::span<const Vertex> quads, const Mat4& transform, const TextureRef& texture,
                   const MaterialRef& material, bool opaque) {
    if (quads.empty()) return;
    if (texture != pendingTexture || material != pendingMaterial || opaque != pendingOpaque) {
        Flush();
        pendingTexture = texture;
        pendingMaterial = material;
        pendingOpaque = opaque;
    }
    const Vec2 right{transform[0]};
    const Vec2 up{transform[1]};
    const Vec2 origin{transform[3]};
    for (const Vertex& vertex : quads) {
        pending.emplace_back(vertex).position = origin + right * vertex.position.x + up * vertex.position.y;
    }
}

const Material& Batcher::PendingMaterial() const {
    if (pendingMaterial) return *pendingMaterial;
    const bool hasTint = std::ranges::any_of(pending, [](const Vertex& each) { return each.color != WhitePixel; });
    return hasTint ? tinted : untinted;
}

void Batcher::Flush() {
    for (std::span<const Vertex> rest = pending; !rest.empty(); ++drawCalls) {
        const std::size_t count = std::min(rest.size(), DrawCall::MaxQuads * 4);
        device.Draw({.quads = rest.first(count),
                     .projection = projection,
                     .texture = textures.Get(pendingTexture ? pendingTexture : white),
                     .material = PendingMaterial(),
                     .blend = !pendingOpaque});
        rest = rest.subspan(count);
    }
    pending.clear();
}

Bitmap Batcher::ReadPixels() {
    Flush();
    return device.ReadPixels();
}

std::vector<Vertex>& Batcher::Scratch() {
    scratch.clear();
    return scratch;
}

} // namespace engine
