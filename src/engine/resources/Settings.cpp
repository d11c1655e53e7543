/*
 * Reads the project's lists of names and turns the contacts between layers into bit masks. Names
 * are looked up by position, so a layer's index is both its place in contacts and its bit in the
 * masks. A missing list or contacts table is an error, even if it would be empty.
 */
#include "engine/resources/Settings.h"

#include <algorithm>

#include "engine/resources/Reader.h"

namespace engine {
namespace {

std::vector<std::string> Names(const Value& table, std::string_view key) {
    return Within(key, [&] {
        std::vector<std::string> names;
        for (const Value& item : table[key].AsTable().items) names.push_back(item.AsText());
        return names;
    });
}

} // namespace

Settings Settings::From(const Value& table) {
    Settings settings{Names(table, "scenes"), Names(table, "tags"), Names(table, "layers"),
                      Names(table, "sortingLayers")};
    // Must come before the contacts: an index of 32 would overrun the array and the shift below.
    if (settings.layers.size() > MaxLayers) Fail("expected {} layers at most", MaxLayers);
    for (const auto& entry : table["contacts"].AsTable().entries) {
        const unsigned one = RequireIndexOf(settings.layers, entry.first, "layer");
        for (const std::string& name : Names(table["contacts"], entry.first)) {
            const unsigned other = RequireIndexOf(settings.layers, name, "layer");
            // Sets both directions, so a pair need be listed only once: layers 1 and 3 give
            // contacts[1] bit 8 and contacts[3] bit 2.
            settings.contacts[one] |= 1U << other;
            settings.contacts[other] |= 1U << one;
        }
    }
    return settings;
}

int IndexOf(const std::vector<std::string>& names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

int RequireIndexOf(const std::vector<std::string>& names, std::string_view name, std::string_view kind) {
    const int index = IndexOf(names, name);
    if (index < 0) Fail("expected a {} named in settings.lua, found \"{}\"", kind, name);
    return index;
}

} // namespace engine
