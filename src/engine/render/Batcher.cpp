#include "engine/render/Batcher.h"

#include <utility>

#include "engine/render/Occlusion.h"

namespace engine {

Batcher::Batcher(GraphicsDevice& graphicsDevice) : device(graphicsDevice), textures(graphicsDevice) {}

void Batcher::Begin(const TextureRef& target, const Mat4& viewProjection) {
    if (target != currentTarget) Flush();
    device.SetTarget(target ? &textures.Get(target) : nullptr);
    currentTarget = target;
    projection = viewProjection;
}

void Batcher::Clear(const Color& color) {
    Flush();
    device.Clear(color);
}

void Batcher::Draw(std::span<const Vertex> quads, const Mat4& transform, const TextureRef& texture,
                   const MaterialRef& material, bool opaque) {
    if (quads.empty()) return;
    const auto suits = [&](const Batch& batch) {
        return batch.texture == texture && batch.material == material && batch.opaque == opaque &&
               batch.projection == projection;
    };
    if (pending.empty() || !suits(pending.back())) pending.push_back({{}, projection, texture, material, opaque});

    const Vec2 right{transform[0]};
    const Vec2 up{transform[1]};
    const Vec2 origin{transform[3]};
    std::vector<Vertex>& gathered = pending.back().quads;
    for (const Vertex& vertex : quads) {
        gathered.emplace_back(vertex).position = origin + right * vertex.position.x + up * vertex.position.y;
    }
}

void Batcher::Preload(const TextureRef& texture) {
    pending.push_back({{}, projection, texture, {}, false});
}

void Batcher::EndFrame() {
    for (const Batch& batch : pending) textures.Keep(batch.texture);
    textures.Sweep();
    Flush();
}

void Batcher::Flush() {
    std::vector<Batch> batches = std::exchange(pending, {});
    Occlusion occlusion;
    for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
        occlusion.CutFrom(batch->quads, batch->projection);
        if (batch->opaque) occlusion.Add(batch->quads, batch->projection);
    }
    for (const Batch& batch : batches) Submit(batch);
}

const Material& Batcher::MaterialOf(const Batch& batch) const {
    if (batch.material) return *batch.material;
    const bool hasTint = std::ranges::any_of(batch.quads, [](const Vertex& each) { return each.color != WhitePixel; });
    return hasTint ? tinted : untinted;
}

void Batcher::Submit(const Batch& batch) {
    const DeviceTexture& texture = textures.Get(batch.texture ? batch.texture : white);
    for (std::span<const Vertex> rest = batch.quads; !rest.empty(); ++drawCalls) {
        const std::size_t count = std::min(rest.size(), DrawCall::MaxQuads * 4);
        device.Draw({.quads = rest.first(count),
                     .projection = batch.projection,
                     .texture = texture,
                     .material = MaterialOf(batch),
                     .blend = !batch.opaque});
        rest = rest.subspan(count);
    }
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
