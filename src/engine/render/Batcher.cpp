/*
 * Gathers quads into batches in target order and hands them to the device when flushed. `Draw`
 * moves corners into view space and appends them to the last batch or starts a new one. `Flush`
 * walks the batches backwards to cut away what later opaque ones hide, then forwards to split
 * passes and submit. `DrawFlat` paints a picture into its own texture by borrowing the same
 * pending list, then shows it as ordinary quads. `EndFrame` closes each frame, and flat pictures
 * that the frame did not show lose their device texture there.
 */
#include "engine/render/Batcher.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <utility>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/render/Occlusion.h"
#include "engine/render/Quads.h"
#include "engine/services/Screen.h"

namespace engine {
namespace {

constexpr float Turned = 1e-4f;        // of the scale, across the axes
constexpr float Rescaled = 1e-5f;      // a hundredth of a pixel across the screen: a moving view's rounding
constexpr int LargestFlatSide = 8192;  // pixels
constexpr float LargestFlatArea = 4;   // targets
constexpr int FlatTile = 32;           // pixels; a flat picture is shown in rectangles of these that were drawn on
constexpr float PassWorth = 1 / 16.0f; // of the target: what a pass must draw the fast way to be kept apart
constexpr float OnPixel = 1e-3f;       // of a pixel or a texel: how far a corner may be from a whole one

/// Whether a transform into target pixels keeps pictures upright and the right way round.
bool Upright(const Mat4& toPixels) {
    // The diagonal holds pixels per unit, and a negative entry means a mirrored picture, which is
    // refused. The off-axis entries are measured against the scale: at 100 pixels a unit, a slant
    // of up to 0.01 passes.
    const Vec2 scale(toPixels[0][0], toPixels[1][1]);
    return scale.x > 0 && scale.y > 0 && std::abs(toPixels[0][1]) <= Turned * scale.x &&
           std::abs(toPixels[1][0]) <= Turned * scale.y;
}

bool Whole(Vec2 value) {
    return glm::all(glm::lessThan(glm::abs(value - glm::round(value)), Vec2(OnPixel)));
}

/// Whether an upright quad shows its texture a texel to a pixel (mirrored or not), with the texels' edges on the
/// pixels' edges, so that each pixel's middle samples the middle of a texel.
bool LandsOnPixels(std::span<const Vertex, 4> quad, const Mat4& toPixels, Vec2 textureSize) {
    // Corners 0 and 1 must share u, and 0 and 3 share v, or the texture lies turned on the quad.
    // Corners 0 and 2 are then opposite, and comparing their distances is enough: a quad showing
    // 16 texels must span 16 pixels, in either direction.
    if (quad[1].uv.x != quad[0].uv.x || quad[3].uv.y != quad[0].uv.y) return false;
    const Vec2 from(toPixels * Vec4(quad[0].position, 0, 1));
    const Vec2 to(toPixels * Vec4(quad[2].position, 0, 1));
    const Vec2 texelsFrom = quad[0].uv * textureSize;
    const Vec2 texels = quad[2].uv * textureSize - texelsFrom;
    return Whole(from) && Whole(texelsFrom) &&
           glm::all(glm::lessThan(glm::abs(glm::abs(to - from) - glm::abs(texels)), Vec2(OnPixel)));
}

// Compares ownership rather than pointers, so it also works once the textures are gone.
bool Same(const std::weak_ptr<Texture>& one, const std::weak_ptr<Texture>& other) {
    return !one.owner_before(other) && !other.owner_before(one);
}

/// The tiles of a flat picture, and what each of them holds.
class Tiles {
public:
    enum class Holds : std::uint8_t { Nothing, Drawing, Opaque };

    // Rounds the count up so that the far edge has tiles of its own: 100 pixels make (100 + 31) /
    // 32 = 4 tiles, the last of them 4 pixels wide.
    explicit Tiles(glm::ivec2 pixels)
        : size(pixels),
          count((pixels + FlatTile - 1) / FlatTile),
          held(static_cast<std::size_t>(count.x) * static_cast<std::size_t>(count.y), Holds::Nothing) {}

    glm::ivec2 Count() const { return count; }
    Holds& At(int column, int row) {
        return held[static_cast<std::size_t>(row) * static_cast<std::size_t>(count.x) +
                    static_cast<std::size_t>(column)];
    }
    /// The tile's pixels; those at the far edges may be cut short.
    Rect Area(int column, int row) const {
        const Vec2 from = Vec2(column, row) * float(FlatTile);
        return Rect::Between(from, glm::min(from + float(FlatTile), Vec2(size)));
    }

    /// The tiles that hold `what`, joined into as few rectangles as runs of them along the rows, and those of
    /// consecutive rows alike, allow.
    std::vector<PixelRect> Runs(Holds what) {
        std::vector<PixelRect> runs;
        for (int row = 0; row < count.y; ++row) {
            for (int column = 0; column < count.x; ++column) {
                if (At(column, row) != what) continue;
                const int start = column;
                while (column + 1 < count.x && At(column + 1, row) == what) ++column;
                // The far edge is cut to the picture: in one 100 pixels wide, a run over columns 1
                // to 3 starts at 32 and is min(128, 100) - 32 = 68 wide.
                const PixelRect run{start * FlatTile, row * FlatTile,
                                    std::min((column + 1) * FlatTile, size.x) - start * FlatTile,
                                    std::min((row + 1) * FlatTile, size.y) - row * FlatTile};
                // A rectangle that ends where this row starts, with the same x and width, grows by
                // the row instead of a new one being added. Rows are visited in order, so such a
                // rectangle was last extended by the row just before.
                const auto above = std::ranges::find_if(runs, [&](const PixelRect& each) {
                    return each.x == run.x && each.width == run.width && each.y + each.height == run.y;
                });
                if (above == runs.end()) {
                    runs.push_back(run);
                } else {
                    above->height += run.height;
                }
            }
        }
        return runs;
    }

private:
    glm::ivec2 size;
    glm::ivec2 count;
    std::vector<Holds> held;
};

/// Whether the rectangles together cover the whole area, give or take the part of a pixel that rounding moves them.
bool Cover(std::span<const Rect> rects, const Rect& area) {
    const auto overlaps = [&](const Rect& rect) {
        return rect.x < area.x + area.width - OnPixel && area.x < rect.x + rect.width - OnPixel &&
               rect.y < area.y + area.height - OnPixel && area.y < rect.y + rect.height - OnPixel;
    };
    // Rectangles before the first overlapping one miss the whole area and so every strip of it,
    // which is why the recursion passes on only those after it. The list gets shorter with each
    // level, so the recursion ends.
    const auto first = std::ranges::find_if(rects, overlaps);
    if (first == rects.end()) return false;
    // What the first rectangle leaves of the area, at most a strip along each side, must be covered by the others.
    const Vec2 min = glm::max(first->Min(), area.Min());
    const Vec2 max = glm::min(first->Max(), area.Max());
    const std::array<Rect, 4> left{
        Rect::Between(area.Min(), {min.x, area.Max().y}), Rect::Between({max.x, area.y}, area.Max()),
        Rect::Between({min.x, area.y}, {max.x, min.y}), Rect::Between({min.x, max.y}, {max.x, area.Max().y})};
    const std::span<const Rect> others = rects.subspan(static_cast<std::size_t>(first - rects.begin()) + 1);
    return std::ranges::all_of(left, [&](const Rect& strip) {
        return strip.width <= OnPixel || strip.height <= OnPixel || Cover(others, strip);
    });
}

/// The tiles of a picture `size` pixels large, by what the batches' quads left on them: a tile that a quad reaches
/// holds a drawing, and one that upright opaque quads cover is opaque.
template <class Batches>
Tiles TilesOf(const Batches& batches, glm::ivec2 size) {
    // Every tile starts as Nothing, becomes Drawing when a quad's bounding box reaches it, and is
    // raised to Opaque only after all batches are read, since several quads may cover a tile
    // together.
    Tiles tiles(size);
    std::vector<Rect> opaque;
    const Vec2 toPixels = Vec2(size) / 2.0f;
    for (const auto& batch : batches) {
        const Mat4& projection = batch.projection;
        for (std::span<const Vertex> quads = batch.quads; !quads.empty(); quads = quads.subspan(4)) {
            Vec2 min(std::numeric_limits<float>::max());
            Vec2 max = -min;
            for (const Vertex& corner : quads.first(4)) {
                // Clip space runs from -1 to 1, so 0 in a picture 256 pixels wide becomes (0 + 1)
                // * 128 = 128.
                const Vec2 pixel = (Vec2(projection * Vec4(corner.position, 0, 1)) + 1.0f) * toPixels;
                min = glm::min(min, pixel);
                max = glm::max(max, pixel);
            }
            if (batch.opaque && IsUpright(quads.first(4))) opaque.push_back(Rect::Between(min, max));
            // Clamping both ends to the grid leaves an empty range for a quad that lies wholly
            // outside the picture.
            const glm::ivec2 first =
                glm::clamp(glm::ivec2(glm::floor(min / float(FlatTile))), glm::ivec2(0), tiles.Count());
            const glm::ivec2 end =
                glm::clamp(glm::ivec2(glm::ceil(max / float(FlatTile))), glm::ivec2(0), tiles.Count());
            for (int row = first.y; row < end.y; ++row) {
                for (int column = first.x; column < end.x; ++column) tiles.At(column, row) = Tiles::Holds::Drawing;
            }
        }
    }
    if (opaque.empty()) return tiles;
    for (int row = 0; row < tiles.Count().y; ++row) {
        for (int column = 0; column < tiles.Count().x; ++column) {
            if (Cover(opaque, tiles.Area(column, row))) tiles.At(column, row) = Tiles::Holds::Opaque;
        }
    }
    return tiles;
}

} // namespace

Batcher::Batcher(GraphicsDevice& graphicsDevice) : device(graphicsDevice), textures(graphicsDevice) {}

void Batcher::Begin(const TextureRef& target, const Mat4& viewProjection) {
    // Pending batches belong to the old target and must reach it before the device switches. With
    // the same target they stay pending, as each batch carries its own projection.
    if (target != currentTarget) Flush();
    device.SetTarget(target ? &textures.Get(target) : nullptr);
    StartPass();
    currentTarget = target;
    targetSize = target ? Vec2(target->width, target->height) : Screen::Size();
    projection = viewProjection;
}

void Batcher::Clear(const Color& color) {
    // What was gathered earlier must reach the device before the clear, or it would be drawn on
    // top of it.
    Flush();
    device.Clear(color);
    StartPass();
}

void Batcher::Draw(std::span<const Vertex> quads, const Mat4& transform, const TextureRef& texture,
                   const MaterialRef& material, bool opaque) {
    if (quads.empty()) return;
    // Untinted quads are kept apart from tinted ones, for the shader that leaves out the tint is the cheaper one.
    // Turned quads are kept apart from upright ones, so that a pass can be ended between them (see `SplitPass`).
    const bool hasTint = std::ranges::any_of(quads, [](const Vertex& each) { return each.color != WhitePixel; });
    const Vec2 right{transform[0]};
    const Vec2 up{transform[1]};
    const Vec2 origin{transform[3]};
    const Mat4 toPixels = FromClipSpace() * projection;
    const Vec2 textureSize = texture ? Vec2(texture->width, texture->height) : Vec2(0);
    for (std::span<const Vertex> rest = quads; !rest.empty(); rest = rest.subspan(4)) {
        std::array<Vertex, 4> corners{};
        std::ranges::copy(rest.first(4), corners.begin());
        for (Vertex& corner : corners) corner.position = origin + right * corner.position.x + up * corner.position.y;
        const bool turned = !IsUpright(corners);
        // A material's shader may sample elsewhere than at the pixel's own texel, where filtering does count.
        const bool exact = texture && !material && !turned && LandsOnPixels(corners, toPixels, textureSize);
        // Only the last batch is a candidate: joining an earlier one would change which quads lie
        // on top.
        const Batch* last = pending.empty() ? nullptr : &pending.back();
        if (!last || last->texture != texture || last->material != material || last->opaque != opaque ||
            last->tinted != hasTint || last->turned != turned || last->exact != exact ||
            last->projection != projection) {
            pending.push_back({{}, projection, texture, material, opaque, hasTint, turned, exact});
        }
        pending.back().quads.insert(pending.back().quads.end(), corners.begin(), corners.end());
    }
}

bool Batcher::DrawFlat(FlatPicture& picture, const Rect& area, const Mat4& transform,
                       const std::function<void(const Mat4& transform)>& paint) {
    const Mat4 toPixels = ViewToPixels() * transform;
    const Vec2 scale(toPixels[0][0], toPixels[1][1]);
    if (!Upright(toPixels)) return false;

    // The texture is made anew only when the scale has changed. A mere move keeps it, and the
    // picture is shown at another place.
    if (!picture.texture || glm::any(glm::greaterThan(glm::abs(picture.scale / scale - 1.0f), Vec2(Rescaled)))) {
        // Rounding outwards keeps every pixel the area touches: from -0.75 to 1.25 units at 10
        // pixels a unit gives floor(-7.5) = -8 and ceil(12.5) = 13, so 21 pixels.
        const glm::ivec2 from(glm::floor(area.Min() * scale));
        const glm::ivec2 size = glm::ivec2(glm::ceil(area.Max() * scale)) - from;
        const float pixels = static_cast<float>(size.x) * static_cast<float>(size.y);
        if (size.x > LargestFlatSide || size.y > LargestFlatSide ||
            pixels > LargestFlatArea * targetSize.x * targetSize.y) {
            picture = {};
            return false;
        }
        picture = {Texture::RenderTarget(size.x, size.y, TextureFilter::Point), scale, from};
    }
    // The texture can outlive its copy on the device, in which case the same texture is painted
    // again. The transform scales to pixels first and then moves `from` to the texture's corner.
    if (!textures.Holds(picture.texture)) {
        Repaint(picture, glm::scale(glm::translate(Mat4(1), Vec3(-Vec2(picture.from), 0)), Vec3(picture.scale, 1)),
                paint);
    }
    flatShown.emplace_back(picture.texture);

    // Rounds the picture's origin, not its corner, and `from` is whole already: an origin at pixel
    // 100.4 with `from` at -8 puts the corner at 92.
    const Vec2 corner = glm::round(Vec2(toPixels[3])) + Vec2(picture.from);
    const Vec2 size(picture.texture->width, picture.texture->height);
    for (const bool opaque : {true, false}) {
        std::vector<Vertex>& quads = Scratch();
        for (const PixelRect& part : opaque ? picture.opaque : picture.drawn) {
            const Vec2 from(part.x, part.y);
            const Vec2 extent(part.width, part.height);
            AddQuad(quads, {corner.x + from.x, corner.y + from.y, extent.x, extent.y},
                    {from.x / size.x, from.y / size.y, extent.x / size.x, extent.y / size.y}, WhitePixel);
        }
        // The quads are in target pixels, so the inverse takes them back to view space, where
        // `Draw` expects them. `Draw` copies them, which lets the next round reuse the scratch
        // list.
        Draw(quads, glm::inverse(ViewToPixels()), picture.texture, {}, opaque);
    }
    return true;
}

Mat4 Batcher::AtWholePixels(const Mat4& transform) const {
    const Mat4 toPixels = ViewToPixels() * transform;
    const Vec2 scale = Vec2(toPixels[0][0], toPixels[1][1]) / PixelsPerUnit;
    if (!Upright(toPixels) || glm::any(glm::greaterThan(glm::abs(scale - 1.0f), Vec2(Rescaled)))) return transform;
    const Vec2 origin(toPixels[3]);
    // The shift is applied in pixels, between the way there and the way back: an origin at (10.3,
    // 7.8) moves by (-0.3, 0.2).
    return glm::inverse(ViewToPixels()) * glm::translate(Mat4(1), Vec3(glm::round(origin) - origin, 0)) * toPixels;
}

void Batcher::Repaint(FlatPicture& picture, const Mat4& into, const std::function<void(const Mat4& transform)>& paint) {
    // `paint` draws through this batcher, so the outer batches are set aside; otherwise the flush
    // below would send them into the picture's texture. `currentTarget` is left alone, as it tells
    // which target to return to.
    std::vector<Batch> outer = std::exchange(pending, {});
    const Mat4 outerProjection = projection;
    const Vec2 outerSize = targetSize;

    const Texture& texture = *picture.texture;
    device.SetTarget(&textures.Get(picture.texture));
    device.Clear({0, 0, 0, 0});
    StartPass();
    targetSize = {texture.width, texture.height};
    projection = glm::ortho(0.0f, targetSize.x, 0.0f, targetSize.y);
    paint(into);
    // The tiles must be read before the flush, which empties `pending`. For the same reason
    // `paint` must not flush, or its earlier quads would be missing from the tiles.
    Tiles tiles = TilesOf(pending, {texture.width, texture.height});
    picture.drawn = tiles.Runs(Tiles::Holds::Drawing);
    picture.opaque = tiles.Runs(Tiles::Holds::Opaque);
    Flush();

    pending = std::move(outer);
    projection = outerProjection;
    targetSize = outerSize;
    device.SetTarget(currentTarget ? &textures.Get(currentTarget) : nullptr);
    StartPass();
}

Mat4 Batcher::FromClipSpace() const {
    // Scales by half the target and then shifts by half: at a width of 800, clip -1, 0 and 1
    // become 0, 400 and 800.
    const Vec3 half(targetSize / 2.0f, 1);
    return glm::scale(glm::translate(Mat4(1), Vec3(Vec2(half), 0)), half);
}

Mat4 Batcher::ViewToPixels() const {
    return FromClipSpace() * projection;
}

void Batcher::Preload(const TextureRef& texture) {
    // A batch without quads hides nothing and draws nothing; it only brings its texture to
    // `Submit`.
    pending.push_back({{}, projection, texture, {}, false, false, false, false});
}

void Batcher::EndFrame() {
    // The flush below still draws with these textures, so they are marked before the sweep.
    for (const Batch& batch : pending) textures.Keep(batch.texture);
    for (const std::weak_ptr<Texture>& before : flatShownBefore) {
        const TextureRef texture = before.lock();
        // Shown last frame but not in this one: its device copy goes, and the next `DrawFlat`
        // finds it missing and repaints.
        if (texture && std::ranges::none_of(flatShown, [&](const auto& now) { return Same(now, before); })) {
            textures.Drop(texture);
        }
    }
    flatShownBefore = std::exchange(flatShown, {});
    textures.Sweep();
    Flush();
    textures.EndFrame();
    unseenPutOn = false;
}

void Batcher::Flush() {
    std::vector<Batch> batches = std::exchange(pending, {});
    Occlusion occlusion;
    for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
        // Cutting comes before adding, so a batch is cut only by opaque ones drawn after it and
        // never by itself.
        occlusion.CutFrom(batch->quads, batch->projection);
        if (batch->opaque) occlusion.Add(batch->quads, batch->projection);
    }
    for (const Batch& batch : batches) {
        SplitPass(batch);
        Submit(batch);
    }
}

void Batcher::StartPass() {
    passFastPixels = 0;
    passHasSlow = false;
}

void Batcher::SplitPass(const Batch& batch) {
    if (batch.quads.empty()) return;
    const Mat4 toPixels = FromClipSpace() * batch.projection;
    const Shader& shader = MaterialOf(batch).shader;
    // A material that uses one of the two default shaders still counts as fast.
    const bool slow = batch.turned || (&shader != &tinted.shader.get() && &shader != &untinted.shader.get());
    float pixels = 0;
    for (std::span<const Vertex> quads = batch.quads; !quads.empty(); quads = quads.subspan(4)) {
        const Vec2 from = toPixels * Vec4(quads[0].position, 0, 1);
        const Vec2 to = toPixels * Vec4(quads[2].position, 0, 1);
        // The box between opposite corners is clipped to the target. It is exact for upright
        // quads, and the sum is used only for fast batches, which are upright.
        const Vec2 shown = glm::min(glm::max(from, to), targetSize) - glm::max(glm::min(from, to), Vec2(0));
        if (shown.x > 0 && shown.y > 0) pixels += shown.x * shown.y;
    }
    const float worth = PassWorth * targetSize.x * targetSize.y;
    // On a target of 1600 by 900 the limit is 90000 pixels. A slow batch ends a pass that holds at
    // least that many fast pixels, while a fast batch ends a pass with slow ones only if it is
    // that large by itself.
    if (slow ? passFastPixels >= worth : passHasSlow && pixels >= worth) {
        device.EndPass();
        StartPass();
    }
    if (slow) {
        passHasSlow = true;
    } else {
        passFastPixels += pixels;
    }
}

const Material& Batcher::MaterialOf(const Batch& batch) const {
    if (batch.material) return *batch.material;
    return batch.tinted ? tinted : untinted;
}

void Batcher::Submit(const Batch& batch) {
    const TextureRef& source = batch.texture ? batch.texture : white;
    // No quads means a preload or a batch wholly hidden. Only one such texture that the device
    // lacks is put on it until `EndFrame` resets the flag, however many flushes the frame has; the
    // others must be asked for again in a later frame.
    if (batch.quads.empty() && !textures.Holds(source)) {
        if (unseenPutOn) return;
        unseenPutOn = true;
    }
    const DeviceTexture& texture = textures.Get(source);
    if (!batch.quads.empty()) textures.Show(source);
    for (std::span<const Vertex> rest = batch.quads; !rest.empty(); ++drawCalls) {
        // The device takes at most `MaxQuads` quads a call, so a longer batch goes out in pieces,
        // each counted in `drawCalls`.
        const std::size_t count = std::min(rest.size(), DrawCall::MaxQuads * 4);
        device.Draw({.quads = rest.first(count),
                     .projection = batch.projection,
                     .texture = texture,
                     .material = MaterialOf(batch),
                     .blend = !batch.opaque,
                     .exact = batch.exact});
        rest = rest.subspan(count);
    }
}

Bitmap Batcher::ReadPixels() {
    // Without this, quads still pending would be missing from the picture.
    Flush();
    return device.ReadPixels();
}

std::vector<Vertex>& Batcher::Scratch() {
    // There is one list, so each call empties what the last caller built; hand it to `Draw` before
    // asking again.
    scratch.clear();
    return scratch;
}

} // namespace engine
