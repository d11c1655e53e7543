/*
 * Settles the language once, at creation, and loads its texts. The stored suffix is checked before
 * RefreshTexts builds a path from it, so that order must stay. A rejected suffix leaves the
 * default in chosenLanguage.
 */
#include "game/menus/story/LanguageManager.h"

#include <pugixml.hpp>

namespace {

const Registered<LanguageManager> registered;

/// The suffix becomes part of a path, so it may hold nothing that means something there.
bool IsSuffix(std::string_view text) {
    constexpr std::size_t Longest = 16;
    // The parameter is unsigned because std::isalnum is undefined for negative values, which a
    // plain char can hold for letters outside ASCII.
    const auto plain = [](unsigned char letter) { return std::isalnum(letter) || letter == '_' || letter == '-'; };
    return text.size() <= Longest && std::ranges::all_of(text, plain);
}

} // namespace

void LanguageManager::OnCreate() {
    object->name = "LanguageManager";
    object->KeepAcrossScenes();
    const std::string stored = Store::GetString("choosenLanguage", chosenLanguage);
    if (IsSuffix(stored)) {
        chosenLanguage = stored;
    } else {
        Log::Warning("The stored \"choosenLanguage\" is no language suffix; using the default");
    }
    RefreshTexts();
    Log::Info("Chosen Languafe iz Language Mangaer: {}", chosenLanguage);
}

void LanguageManager::RefreshTexts() {
    const auto text = Resources::LoadText("xmls/inGameText/Language" + chosenLanguage);
    pugi::xml_document document;
    // A text that is absent or does not parse ends here, and AppName keeps its earlier value.
    if (!text || !document.load_string(text->c_str()))
        return Log::Warning("There are no texts for \"{}\"", chosenLanguage);

    const pugi::xpath_node_set elements = document.select_nodes("/*/*");
    Log::Info("Ukupno ima {} xml elemenata", elements.size());
    // The app's name is taken by position, not by tag: it must be the first element under the
    // root.
    if (!elements.empty()) AppName = elements.first().node().text().get();
}
