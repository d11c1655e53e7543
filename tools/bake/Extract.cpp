#include "bake/Extract.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "bake/Report.h"
#include "bake/Words.h"

namespace bake {
namespace {

using Swaps = std::map<std::string, std::string>;

enum class Link { Href, Url };

/// What `url(#id)` can mean. A sprite called "red" therefore doesn't hide the paint called "red".
bool IsUrlTarget(pugi::xml_node element) {
    constexpr std::array<std::string_view, 7> kinds{"linearGradient", "radialGradient", "pattern", "filter",
                                                    "clipPath",       "mask",           "marker"};
    return std::ranges::find(kinds, std::string_view(element.name())) != kinds.end();
}

/// Adds an element's own swaps to those in force around it, which have the last word.
Swaps SwapsInside(pugi::xml_node element, const Swaps& outer) {
    Swaps swaps = outer;
    for (const std::string& pair : Words(element.attribute("data-swap").value())) {
        const std::size_t equals = pair.find('=');
        if (equals == std::string::npos) Fail(R"(expected data-swap="old=new ...", found "{}")", pair);
        const std::string to = pair.substr(equals + 1);
        swaps.emplace(pair.substr(0, equals), outer.contains(to) ? outer.at(to) : to);
    }
    return swaps;
}

/// Copies a drawing and, link by link, what it needs. A part reached under different swaps is copied once for each.
class Extractor {
public:
    explicit Extractor(const Definitions& definitions) : definitions(definitions) {}

    std::string Run(pugi::xml_node drawing) {
        const std::string style = RelinkUrls(definitions.Style(), SwapsInside(drawing, {}));
        output.prepend_child("style").text() = style.c_str();
        Copy(drawing, output, {});
        std::ostringstream markup;
        output.print(markup, "", pugi::format_raw);
        return std::move(markup).str();
    }

private:
    pugi::xml_node Copy(pugi::xml_node source, pugi::xml_node parent, const Swaps& outerSwaps) {
        if (source.type() != pugi::node_element) return parent.append_copy(source);
        const Swaps swaps = SwapsInside(source, outerSwaps);
        pugi::xml_node copy = parent.append_child(source.name());
        open.insert(source);
        for (const pugi::xml_attribute attribute : source.attributes()) {
            const std::string name = attribute.name();
            const std::string value = attribute.value();
            if (name == "id" || name.starts_with("data-")) continue;
            if (name.ends_with("href") && value.starts_with('#')) {
                copy.append_attribute("href") = ('#' + Import(value.substr(1), Link::Href, swaps)).c_str();
            } else {
                copy.append_attribute(name.c_str()) = RelinkUrls(value, swaps).c_str();
            }
        }
        for (const pugi::xml_node child : source.children()) Copy(child, copy, swaps);
        open.erase(source);
        return copy;
    }

    std::string RelinkUrls(std::string text, const Swaps& swaps) {
        constexpr std::string_view opening = "url(#";
        for (std::size_t at = text.find(opening); at != std::string::npos; at = text.find(opening, at)) {
            at += opening.size();
            const std::string id = text.substr(at, text.find(')', at) - at);
            text.replace(at, id.size(), Import(id, Link::Url, swaps));
        }
        return text;
    }

    /// Makes sure that the output has the element, and returns its id there.
    std::string Import(std::string id, Link link, Swaps swaps) {
        // The swap is spent here, so that a replacement can be built from what it replaces.
        if (const auto swap = swaps.extract(id)) id = swap.mapped();
        const pugi::xml_node source = Resolve(id, link);
        const auto [entry, isNew] = imported.try_emplace({source, swaps}, fmt::format("{}.{}", id, imported.size()));
        if (isNew) Copy(source, defs, swaps).prepend_attribute("id") = entry->second.c_str();
        return entry->second;
    }

    /// Inside an element, its own id means the shared one that it hides.
    pugi::xml_node Resolve(const std::string& id, Link link) const {
        for (const pugi::xml_node candidate : definitions.Find(id)) {
            if (!open.contains(candidate) && (link == Link::Href || IsUrlTarget(candidate))) return candidate;
        }
        Fail("expected {} \"#{}\" in the sheet or its data-uses",
             link == Link::Href ? "another element" : "a paint, filter, clip or mask", id);
    }

    const Definitions& definitions;
    pugi::xml_document output;
    pugi::xml_node defs = output.append_child("defs");
    std::map<std::pair<pugi::xml_node, Swaps>, std::string> imported;
    std::set<pugi::xml_node> open; // the elements being copied
};

} // namespace

std::string Extract(pugi::xml_node drawing, const Definitions& definitions) {
    return Extractor(definitions).Run(drawing);
}

} // namespace bake
