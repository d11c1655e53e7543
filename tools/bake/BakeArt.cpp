#include "bake/BakeArt.h"

#include <algorithm>
#include <map>
#include <vector>

#include <nlohmann/json.hpp>

#include "bake/Packing.h"
#include "bake/Parallel.h"
#include "bake/Record.h"
#include "bake/Sheet.h"

namespace bake {
namespace {

using Json = nlohmann::json;
using Atlas = std::map<std::string, Sprite>; // by id

/// Pages are stored in bands of this many rows, each its own image, which the game decodes side by side.
constexpr int PageBand = 256;

void Add(Atlas& atlas, const Sprite& sprite) {
    if (sprite.PixelWidth() > maxSpriteSize || sprite.PixelHeight() > maxSpriteSize) {
        Fail("bakes to {} x {} pixels; expected at most {} a side (lower its data-scale)", sprite.PixelWidth(),
             sprite.PixelHeight(), maxSpriteSize);
    }
    const auto [entry, isNew] = atlas.emplace(sprite.id, sprite);
    if (!isNew) Fail("the name is taken by {}", entry->second.origin);
}

std::map<std::string, Atlas> ReadAtlases(const Path& art, Report& report) {
    std::vector<Path> sheets = ListFiles(art, ".svg");
    const auto atlasOf = [&](const Path& sheet) { return sheet.lexically_relative(art).begin()->stem().string(); };
    std::erase_if(sheets, [&](const Path& sheet) { return atlasOf(sheet) == sharedFolderName; });

    std::vector<std::vector<Sprite>> sprites(sheets.size());
    ParallelFor(sheets.size(),
                [&](std::size_t i) { sprites[i] = ReadSheet(sheets[i], art / sharedFolderName, report); });

    std::map<std::string, Atlas> atlases;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        for (const Sprite& sprite : sprites[i]) {
            report.Attempt(sprite.origin, [&] { Add(atlases[atlasOf(sheets[i])], sprite); });
        }
    }
    return atlases;
}

/// What the index says of a sprite before it is packed.
Json Describe(const Sprite& sprite) {
    Json entry{{"box", {sprite.box.x, sprite.box.y, sprite.box.width, sprite.box.height}}};
    if (sprite.slice) entry["slice"] = *sprite.slice;
    return entry;
}

/// Whether nothing shows through a sliced sprite within its border, nor through the pixels that filtering mixes in.
bool HasOpaqueMiddle(const Sprite& sprite, const Image& image) {
    if (!sprite.slice) return false;
    const auto inset = [&](std::size_t side) {
        return std::max(0, static_cast<int>(sprite.slice->at(side) * image.Width() / sprite.box.width) - 1);
    };
    for (int y = inset(1); y < image.Height() - inset(3); ++y) {
        for (int x = inset(0); x < image.Width() - inset(2); ++x) {
            if (image.At(x, y).a != UINT8_MAX) return false;
        }
    }
    return true;
}

/// The rectangles of an image, in its pixels, that hold every pixel that shows, with those that filtering mixes into
/// them: rows of cells, the runs of cells that show anything in each, joined with the same runs of the rows below.
/// None when they would leave out too little to be worth drawing in parts.
Json PartsOf(const Image& image) {
    constexpr int cell = 16;          // pixels
    constexpr int reach = 2;          // pixels that filtering, shrunk or grown, may mix into a pixel beside them
    constexpr int smallest = 64 * 64; // pixels of an image worth drawing in parts
    constexpr double leftOut = 0.2;   // of its pixels, that the parts must leave out
    if (image.Width() * image.Height() < smallest) return nullptr;
    const int columns = (image.Width() + cell - 1) / cell;
    const int rows = (image.Height() + cell - 1) / cell;
    const auto shows = [&](int column, int row) {
        for (int y = std::max(0, row * cell - reach); y < std::min(image.Height(), (row + 1) * cell + reach); ++y) {
            for (int x = std::max(0, column * cell - reach); x < std::min(image.Width(), (column + 1) * cell + reach);
                 ++x) {
                if (image.At(x, y).a != 0) return true;
            }
        }
        return false;
    };
    struct Part {
        int x, y, width, height;
    };
    std::vector<Part> parts;
    std::vector<std::size_t> above; // the parts that the previous row's runs began or went on
    for (int row = 0; row < rows; ++row) {
        const int top = row * cell;
        const int height = std::min(cell, image.Height() - top);
        std::vector<std::size_t> here;
        for (int column = 0; column < columns; ++column) {
            if (!shows(column, row)) continue;
            const int first = column;
            while (column + 1 < columns && shows(column + 1, row)) ++column;
            const int x = first * cell;
            const int width = std::min((column + 1) * cell, image.Width()) - x;
            const auto same = std::ranges::find_if(above, [&](std::size_t i) {
                return parts[i].x == x && parts[i].width == width && parts[i].y + parts[i].height == top;
            });
            if (same != above.end()) {
                parts[*same].height += height;
                here.push_back(*same);
            } else {
                parts.push_back({x, top, width, height});
                here.push_back(parts.size() - 1);
            }
        }
        above = std::move(here);
    }
    double kept = 0;
    for (const Part& part : parts) kept += static_cast<double>(part.width) * part.height;
    if (kept > (1 - leftOut) * image.Width() * image.Height()) return nullptr;
    Json list = Json::array();
    for (const Part& part : parts) list.push_back({part.x, part.y, part.width, part.height});
    return list;
}

std::string KeyOf(const Atlas& atlas) {
    std::string sources = "manifest 5\n"; // counted up when manifests gain a field or pages are laid out anew
    for (const auto& [id, sprite] : atlas) {
        sources += fmt::format("{} {} {} {}\n", id, sprite.Key(), sprite.tile, Describe(sprite).dump());
    }
    return Hash(sources);
}

/// Bakes atlases one by one. Beside its pages each leaves a manifest, by which the next bake knows it is up to date.
class AtlasBaker {
public:
    AtlasBaker(Path output, const Cache& cache, Report& report)
        : output(std::move(output)), cache(cache), report(report) {}

    void Bake(const std::string& name, const Atlas& atlas) {
        const Path file = output / (name + ".atlas");
        const std::string key = KeyOf(atlas);
        Json manifest = ReadRecord(file);
        if (!IsCurrent(manifest, key)) {
            std::filesystem::remove(file);
            manifest = WritePages(name, atlas);
            manifest["key"] = key;
            WriteFile(file, manifest.dump());
        }
        written.insert(file);
        AddToIndex(name, manifest);
    }

    void Finish() {
        const Path file = output / "index.json";
        WriteFile(file, index.dump());
        written.insert(file);
        RemoveOtherFiles(output, written);
    }

private:
    bool IsCurrent(const Json& manifest, const std::string& key) const {
        const auto exists = [&](const Json& page) {
            return std::ranges::all_of(page.at("files"), [&](const Json& file) {
                return std::filesystem::exists(output / file.get<std::string>());
            });
        };
        return manifest.value("key", "") == key && std::ranges::all_of(manifest.at("pages"), exists);
    }

    std::vector<Piece> Render(const Atlas& atlas) const {
        std::vector<Piece> pieces(atlas.size());
        std::atomic<bool> complete = true;
        ParallelFor(atlas.size(), [&](std::size_t i) {
            const Sprite& sprite = std::next(atlas.begin(), static_cast<std::ptrdiff_t>(i))->second;
            const bool drawn = report.Attempt(sprite.origin, [&] {
                pieces[i].image = Image::FromQoi(cache.Fetch(sprite.Key(), [&] { return sprite.Render().ToQoi(); }));
                pieces[i].tile = sprite.tile;
            });
            if (!drawn) complete = false;
        });
        if (!complete) Fail("left out, since one of its sprites cannot be drawn");
        return pieces;
    }

    Json WritePages(const std::string& name, const Atlas& atlas) const {
        std::vector<Piece> pieces = Render(atlas);
        Json pages = Json::array();
        for (const Image& page : Pack(pieces)) {
            Json files = Json::array();
            for (int top = 0; top < page.Height(); top += PageBand) {
                const std::string file = fmt::format("{}.{}.{}.qoi", name, pages.size(), files.size());
                WriteFile(output / file, page.Rows(top, std::min(PageBand, page.Height() - top)).ToQoi());
                files.push_back(file);
            }
            pages.push_back({{"files", files}, {"band", PageBand}, {"width", page.Width()}, {"height", page.Height()}});
        }

        Json sprites = Json::object();
        for (auto piece = pieces.begin(); const auto& [id, sprite] : atlas) {
            Json& entry = sprites[id] = Describe(sprite);
            entry["page"] = piece->page;
            entry["rect"] = {piece->x, piece->y, piece->image.Width(), piece->image.Height()};
            if (piece->image.IsOpaque()) entry["opaque"] = true;
            if (HasOpaqueMiddle(sprite, piece->image)) entry["opaqueMiddle"] = true;
            if (Json parts = PartsOf(piece->image); !parts.is_null()) entry["parts"] = std::move(parts);
            ++piece;
        }
        return {{"pages", pages}, {"sprites", sprites}};
    }

    void AddToIndex(const std::string& name, const Json& manifest) {
        const std::size_t firstPage = index["pages"].size();
        for (const Json& page : manifest.at("pages")) {
            index["pages"].push_back(page);
            for (const Json& file : page.at("files")) written.insert(output / file.get<std::string>());
        }
        for (const auto& [id, sprite] : manifest.at("sprites").items()) {
            Json& entry = index["sprites"][fmt::format("{}/{}", name, id)] = sprite;
            entry["page"] = firstPage + sprite.at("page").get<std::size_t>();
        }
    }

    Path output;
    const Cache& cache;
    Report& report;
    Json index{{"pages", Json::array()}, {"sprites", Json::object()}};
    std::set<Path> written;
};

} // namespace

void BakeArt(const Path& art, const Path& output, const Cache& cache, Report& report) {
    AtlasBaker baker(output, cache, report);
    for (const auto& entry : ReadAtlases(art, report)) {
        report.Attempt((art / entry.first).string(), [&] { baker.Bake(entry.first, entry.second); });
    }
    baker.Finish();
}

} // namespace bake
