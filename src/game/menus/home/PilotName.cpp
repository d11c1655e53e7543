/*
 * Reads, checks and trims the pilot's name, working on decoded characters so that a letter of
 * several bytes counts as one and is not cut in half.
 */
#include "game/menus/home/PilotName.h"

#include "engine/ui/Text.h"
#include "engine/ui/text/Utf8.h"
#include "game/core/Prelude.h"

namespace PilotName {

bool IsChosen() {
    return !Store::GetString(PlayerNameKey).empty();
}

std::string Current() {
    if (!IsChosen()) return "PILOT NO.1";
    const std::u32string name = DecodeUtf8(Store::GetString(PlayerNameKey));
    if (name.size() > MaxLength) Log::Warning("The stored pilot name is too long; using its beginning");
    return EncodeUtf8(name.substr(0, MaxLength));
}

bool HasValidLength(std::string_view name) {
    return !name.empty() && DecodeUtf8(name).size() <= MaxLength;
}

std::string Trimmed(std::string_view name) {
    constexpr std::u32string_view WhiteSpace =
        U" \t\n\v\f\r\u0085\u00a0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200a"
        U"\u2028\u2029\u202f\u205f\u3000";
    std::u32string characters = DecodeUtf8(name);
    // For a name of nothing but white space the search gives npos, and adding 1 wraps it to 0, so
    // everything is erased. The next line then has an empty string to work on, which is harmless.
    characters.erase(characters.find_last_not_of(WhiteSpace) + 1);
    characters.erase(0, characters.find_first_not_of(WhiteSpace));
    return EncodeUtf8(characters);
}

void Show(Text& label, std::string name) {
    label.richText = false;
    label.text = std::move(name);
}

} // namespace PilotName
