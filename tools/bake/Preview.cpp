/*
 * Renders the sprites that pass the filter in parallel, then arranges and draws them on the
 * calling thread. Positions depend on the rendered sizes, so arranging waits for all of them. The
 * backdrop needs those positions and fills the whole canvas, so it is drawn after arranging but
 * before the images.
 */
#include "bake/Preview.h"

#include <algorithm>

#include "bake/Canvas.h"
#include "bake/Parallel.h"
#include "bake/Sheet.h"

namespace bake {
namespace {

constexpr int rowWidth = 1500;
constexpr int gap = 12;
constexpr int labelHeight = 16;
constexpr int letterWidth = 7;

struct Cell {
    std::string label;
    Image image;
    int x = 0, y = 0;
};

struct Size {
    int width = gap, height = gap;
};

// Looks in the sheet's own folder first, then in each one above it up to the root, so the nearest
// match wins. The fallback is relative to the working directory.
Path FindSharedFolder(const Path& sheet) {
    for (Path folder = std::filesystem::absolute(sheet); folder.has_relative_path();) {
        folder = folder.parent_path();
        if (std::filesystem::is_directory(folder / sharedFolderName)) return folder / sharedFolderName;
    }
    return Path("assets/art") / sharedFolderName;
}

/// Sets the cells in rows, like words on a page.
Size Arrange(std::vector<Cell>& cells) {
    Size size;
    int x = gap;
    int y = gap;
    for (Cell& cell : cells) {
        const int width = std::max(cell.image.Width(), letterWidth * static_cast<int>(cell.label.size()));
        // A cell at the start of a row stays there however wide it is, since wrapping would only
        // leave an empty row. Of two cells 800 wide, the second would end at 824 + 800 = 1624,
        // past 1500, so it wraps.
        if (x > gap && x + width > rowWidth) {
            x = gap;
            y = size.height;
        }
        cell.x = x;
        cell.y = y + labelHeight;
        x += width + gap;
        size = {std::max(size.width, x), std::max(size.height, cell.y + cell.image.Height() + gap)};
    }
    return size;
}

std::string Backdrop(const std::vector<Cell>& cells, Size size, const std::string& colour) {
    std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}">)"
                                  R"(<rect width="{0}" height="{1}" fill="{2}"/>)",
                                  size.width, size.height, colour);
    for (const Cell& cell : cells) {
        // Set half a pixel outwards, the 1-pixel stroke covers just the pixels around the image
        // and none of its own.
        svg += fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill="none" stroke="white" opacity=".3"/>)",
                           cell.x - 0.5, cell.y - 0.5, cell.image.Width() + 1, cell.image.Height() + 1);
        svg += fmt::format(R"(<text x="{}" y="{}" font-family="sans-serif" font-size="12" fill="white" stroke="black")"
                           R"( stroke-width="2" paint-order="stroke">{}</text>)",
                           cell.x, cell.y - 4, cell.label);
    }
    return svg + "</svg>";
}

} // namespace

void Preview(const Path& sheet, const Path& png, const PreviewOptions& options, Report& report) {
    std::vector<Sprite> sprites = ReadSheet(sheet, FindSharedFolder(sheet), report);
    std::erase_if(sprites, [&](const Sprite& sprite) { return sprite.id.find(options.filter) == std::string::npos; });

    std::vector<Cell> cells(sprites.size());
    ParallelFor(sprites.size(), [&](std::size_t i) {
        sprites[i].scale = options.zoom;
        cells[i].label = sprites[i].id;
        // A sprite that fails keeps an empty image, so its label still shows. Each job writes only
        // to its own elements, so these need no lock.
        report.Attempt(sprites[i].origin, [&] { cells[i].image = sprites[i].Render(); });
    });

    const Size size = Arrange(cells);
    Canvas canvas(size.width, size.height);
    canvas.DrawSvg(Backdrop(cells, size, options.background));
    for (const Cell& cell : cells) canvas.DrawImage(cell.image, cell.x, cell.y);
    canvas.SavePng(png);
}

} // namespace bake
