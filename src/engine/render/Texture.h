#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "engine/render/Bitmap.h"

namespace engine {

class DeviceTexture;

enum class TextureFilter { Point, Bilinear };

/// The order of a pixel's colour channels in memory. `Pixel` names them in the first.
enum class ChannelOrder { Rgba, Bgra };

/// All the pixels of a texture, row after row.
using TexturePixels = std::shared_ptr<const Pixel[]>;

/// A picture to draw with, or into. It only describes the picture: the device gets a copy when it is first drawn, so
/// a run that draws nothing decodes nothing.
class Texture {
public:
    /// A texture that keeps its pixels, so that they can be read and rewritten.
    static std::shared_ptr<Texture> FromBitmap(Bitmap bitmap);
    /// A texture that keeps no pixels: `read` gives them whenever the device needs them, in the order it asks for.
    static std::shared_ptr<Texture> Streamed(int width, int height, std::function<TexturePixels(ChannelOrder)> read);
    /// A texture for cameras to draw into.
    static std::shared_ptr<Texture> RenderTarget(int width, int height, TextureFilter filter = TextureFilter::Bilinear);

    Texture(int columns, int rows) : width(columns), height(rows) {}

    /// Replaces an area of a texture made from a bitmap with `pixels`, given row after row.
    void Write(const PixelRect& area, std::span<const Pixel> pixels);

    /// Empty unless the texture was made from a bitmap.
    const Bitmap& Pixels() const { return bitmap; }

    const int width;
    const int height;
    std::string name;
    TextureFilter filter = TextureFilter::Bilinear; // fixed once drawn
    bool opaque = false;                            ///< a promise that every pixel of it hides what lies under it

private:
    friend class TextureCache;

    Bitmap bitmap;
    std::function<TexturePixels(ChannelOrder)> read;
    int firstChangedRow = 0;
    int endChangedRow = 0;
};

using TextureRef = std::shared_ptr<Texture>;

} // namespace engine
