/*
 * Parses a sheet and, depth first, the shared files it names, gathering their ids and style rules.
 * Load and LoadShared call each other, and a file's dependencies are registered before its own
 * contents. That order sets precedence: later style rules come after earlier ones, and Find
 * reverses the stored order so that the latest element leads.
 */
#include "bake/Definitions.h"

#include <algorithm>

#include "bake/Report.h"
#include "bake/Words.h"

namespace bake {

Definitions::Definitions(const Path& sheet, Path sharedFolder) : sharedFolder(std::move(sharedFolder)) {
    Load(sheet);
}

std::vector<pugi::xml_node> Definitions::Find(const std::string& id) const {
    const auto found = elements.find(id);
    if (found == elements.end()) return {};
    return {found->second.rbegin(), found->second.rend()};
}

void Definitions::Load(const Path& file) {
    const std::string text = ReadFile(file);
    // A list does not move its items as it grows, so this reference survives the nested loads
    // below, and so do the nodes kept in elements.
    pugi::xml_document& document = documents.emplace_back();
    if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
        const auto line = 1 + std::ranges::count(text.substr(0, result.offset), '\n');
        Fail("expected well-formed XML at line {} of {} ({})", line, file.filename().string(), result.description());
    }
    for (const std::string& name : Words(document.document_element().attribute("data-uses").value())) LoadShared(name);

    // Starts empty for each file, so an id repeated within one file fails, while the same id in
    // another file is allowed.
    std::set<std::string> ids;
    for (const pugi::xpath_node& found : document.select_nodes("//*[@id]")) {
        const std::string id = found.node().attribute("id").value();
        if (!ids.insert(id).second) Fail("the id \"{}\" is given twice in {}", id, file.filename().string());
        elements[id].push_back(found.node());
    }
    for (const pugi::xpath_node& found : document.select_nodes("//style")) style += found.node().text().get();
}

void Definitions::LoadShared(const std::string& name) {
    // The name is recorded before loading, so files that use each other do not recurse forever.
    if (!sharedNames.insert(name).second) return;
    const Path file = sharedFolder / (name + ".svg");
    if (!std::filesystem::exists(file)) Fail("data-uses names \"{}\", but there is no {}", name, file.string());
    Load(file);
}

} // namespace bake
