#pragma once

#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "bake/Files.h"

namespace bake {

/// A parsed sheet together with the shared files that it pulls in through `data-uses`: all that its sprites can name.
class Definitions {
public:
    Definitions(const Path& sheet, Path sharedFolder);

    /// The sheet's own <svg> element.
    pugi::xml_node Root() const { return documents.front().document_element(); }

    /// The elements with that id: the sheet's own first, then those of the shared files from last to first.
    std::vector<pugi::xml_node> Find(const std::string& id) const;

    /// All style rules, the sheet's own last.
    const std::string& Style() const { return style; }

private:
    void Load(const Path& file);
    void LoadShared(const std::string& name);

    Path sharedFolder;
    std::set<std::string> sharedNames;
    std::list<pugi::xml_document> documents;
    std::map<std::string, std::vector<pugi::xml_node>> elements;
    std::string style;
};

} // namespace bake
