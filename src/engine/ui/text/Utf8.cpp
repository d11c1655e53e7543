/*
 * Converts between UTF-8 bytes and code points. Decoding checks one character at a time and skips
 * a single byte when the check fails, so it moves on through malformed text and picks up again at
 * the next good character. Both directions share the table of lengths.
 */
#include "engine/ui/text/Utf8.h"

#include <array>
#include <bit>
#include <optional>

namespace engine {
namespace {

constexpr char32_t Replacement = U'\uFFFD';
/// The first character that needs 1, 2, 3 and 4 bytes.
constexpr std::array<char32_t, 4> FirstOfLength = {0, 0x80, 0x800, 0x10000};

// Gives 0 for ASCII, 1 for a continuation byte and the sequence's length for a lead byte.
int LeadingOnes(char byte) {
    return std::countl_one(static_cast<unsigned char>(byte));
}

std::size_t EncodedLength(char32_t character) {
    std::size_t length = FirstOfLength.size();
    while (character < FirstOfLength.at(length - 1)) --length;
    return length;
}

/// The character that `text` starts with, if it is well formed.
std::optional<char32_t> FirstCharacter(std::string_view text) {
    // Needs text that is not empty.
    const auto length = static_cast<std::size_t>(LeadingOnes(text[0]));
    if (length == 0) return text[0];
    if (length == 1 || length > 4 || length > text.size()) return std::nullopt;

    // For E2 80 A6 the mask is 0F, leaving 2; the next two bytes add six bits each, giving 0x2026.
    char32_t character = static_cast<unsigned char>(text[0]) & (0x7Fu >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if (LeadingOnes(byte) != 1) return std::nullopt;
        character = character << 6u | (static_cast<unsigned char>(byte) & 0x3Fu);
    }
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    // The length test rejects overlong forms: C0 80 yields 0, which needs one byte, not two.
    if (surrogate || character > 0x10FFFF || EncodedLength(character) != length) return std::nullopt;
    return character;
}

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const std::optional<char32_t> character = FirstCharacter(text);
        characters += character.value_or(Replacement);
        text.remove_prefix(character ? EncodedLength(*character) : 1);
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        const std::size_t length = EncodedLength(character);
        // For three bytes this is 0x1FE0, and the cast to char keeps E0.
        const unsigned lead = length == 1 ? 0 : 0xFF00u >> length;
        text += static_cast<char>(lead | character >> (6 * (length - 1)));
        for (std::size_t left = length - 1; left > 0; --left) {
            text += static_cast<char>(0x80u | (character >> (6 * (left - 1)) & 0x3Fu));
        }
    }
    return text;
}

} // namespace engine
