/*
 * Makes a sprite of each child of the sheet's root that has a data-box. Its geometry is read and
 * checked first, then the root's attributes and the drawing's markup are gathered. Mistakes are
 * caught at two levels: one in a sprite costs only that sprite, while one in loading the sheet
 * leaves the result empty.
 */
#include "bake/Sheet.h"

#include <sstream>

#include "bake/Definitions.h"
#include "bake/Extract.h"

namespace bake {
namespace {

constexpr double defaultScale = 1.5;

std::array<double, 4> FourNumbers(pugi::xml_attribute attribute, std::string_view meaning) {
    std::array<double, 4> numbers{};
    std::istringstream in(attribute.value());
    for (double& number : numbers) in >> number;
    // Too few numbers, or a comma between them, leave the stream failed; anything after the fourth
    // is caught by reading on. So "0 0 10" and "0 0 10 10 5" both fail.
    if (std::string extra; !in || in >> extra) {
        Fail(R"(expected {}="{}", found "{}")", attribute.name(), meaning, attribute.value());
    }
    return numbers;
}

/// Those attributes of the sheet's root that its drawings inherit.
std::string InheritedAttributes(pugi::xml_node root) {
    // `xmlns` is among these because the text already begins with it, and XML forbids the same
    // attribute twice.
    const std::set<std::string_view> ownedByBaker{"xmlns", "width", "height", "viewBox", "preserveAspectRatio"};
    std::string text = R"( xmlns="http://www.w3.org/2000/svg")";
    for (const pugi::xml_attribute attribute : root.attributes()) {
        const std::string_view name = attribute.name();
        if (!ownedByBaker.contains(name) && !name.starts_with("data-")) {
            text += fmt::format(R"( {}="{}")", name, attribute.value());
        }
    }
    return text;
}

void ReadGeometry(pugi::xml_node element, Sprite& sprite) {
    const auto [x, y, width, height] = FourNumbers(element.attribute("data-box"), "x y width height");
    if (width <= 0 || height <= 0) Fail("expected a data-box with a positive width and height");
    sprite.box = {x, y, width, height};

    // A sprite's own scale beats the sheet's, which beats the default. Text that isn't a number
    // reads as 0, which the check below rejects.
    const double sheetScale = element.parent().attribute("data-scale").as_double(defaultScale);
    sprite.scale = element.attribute("data-scale").as_double(sheetScale);
    if (sprite.scale <= 0) Fail("expected a positive data-scale");

    if (const pugi::xml_attribute slice = element.attribute("data-slice")) {
        sprite.slice = FourNumbers(slice, "left top right bottom");
        const auto [left, top, right, bottom] = *sprite.slice;
        // Borders may meet but not overlap: in a box 40 wide, 20 and 20 pass, 25 and 20 fail.
        if (left + right > width || top + bottom > height) Fail("expected data-slice borders that fit in the box");
    }
    sprite.tile = element.attribute("data-tile").as_bool();
}

} // namespace

std::vector<Sprite> ReadSheet(const Path& sheet, const Path& sharedFolder, Report& report) {
    std::vector<Sprite> sprites;
    report.Attempt(sheet.string(), [&] {
        const Definitions definitions(sheet, sharedFolder);
        for (const pugi::xml_node element : definitions.Root().children()) {
            if (!element.attribute("data-box")) continue;
            Sprite sprite;
            sprite.id = element.attribute("id").value();
            sprite.origin = fmt::format("{}: sprite \"{}\"", sheet.string(), sprite.id);
            report.Attempt(sprite.origin, [&] {
                if (sprite.id.empty()) Fail("expected an id beside data-box");
                ReadGeometry(element, sprite);
                sprite.rootAttributes = InheritedAttributes(definitions.Root());
                sprite.markup = Extract(element, definitions);
                // Comes last, so that a sprite whose reading threw never gets into the result.
                sprites.push_back(sprite);
            });
        }
    });
    return sprites;
}

} // namespace bake
