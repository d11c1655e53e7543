/*
 * Reads plain content values into C++ types and reports a mismatch through Value::Expected.
 * ReadPlain picks its branch by type at compile time, and the compound types are built from its
 * float case, either directly or through ReadNumbers. The template's body is visible only here, so
 * a new plain type needs an instantiation in the list below as well as a branch.
 */
#include "engine/resources/Codec.h"

#include <charconv>
#include <limits>

namespace engine {
namespace {

/// A list of `least` to `most` numbers, laid over `rest`.
Vec4 ReadNumbers(const Value& value, int least, int most, Vec4 rest, std::string_view expected) {
    // Components beyond the given count keep their value from `rest`, which is how a caller sets
    // defaults.
    if (!value.IsTable()) value.Expected(expected);
    const auto count = static_cast<int>(value.AsTable().items.size());
    if (count < least || count > most) value.Expected(expected);
    for (int i = 0; i < count; ++i) rest[i] = ReadPlain<float>(value.At(i));
    return rest;
}

} // namespace

std::optional<Color> ParseColor(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#') return std::nullopt;
    std::uint32_t bits = 0;
    // Parsing stops at the first character that is no hex digit, so anything short of the end is
    // refused. Eight digits at most always fit into 32 bits.
    if (std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end()) return std::nullopt;
    // Six digits get a full alpha: "#ff8000" becomes 0xff8000ff, which reads as 1, 128/255, 0 and
    // 1.
    if (text.size() == 7) bits = bits << 8U | 0xffU;
    const auto channel = [bits](unsigned shift) { return static_cast<float>(bits >> shift & 0xffU) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

template <class T>
T ReadPlain(const Value& value) {
    if constexpr (std::same_as<T, bool>) {
        return value.AsFlag();
    } else if constexpr (std::same_as<T, std::string>) {
        return value.AsText();
    } else if constexpr (std::same_as<T, int>) {
        const double number = value.AsNumber();
        // This also stops NaN, which equals nothing, and infinity, which exceeds the limit, before
        // the cast to int.
        if (number != std::floor(number) || std::abs(number) > std::numeric_limits<int>::max()) {
            value.Expected("a whole number");
        }
        return static_cast<int>(number);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value.AsNumber())) value.Expected("a finite number");
        return static_cast<T>(value.AsNumber());
    } else if constexpr (std::same_as<T, Quat>) {
        return value.IsNumber() ? RotationZ(ReadPlain<float>(value)) : Euler(ReadPlain<Vec3>(value));
    } else if constexpr (std::same_as<T, Rect>) {
        const Vec4 v = ReadNumbers(value, 4, 4, {}, "{x, y, width, height}");
        return {v.x, v.y, v.z, v.w};
    } else if constexpr (std::same_as<T, Color>) {
        // Text that is no colour falls through to ReadNumbers, which refuses it with the message
        // listing the accepted forms.
        if (const auto color = value.IsText() ? ParseColor(value.AsText()) : std::nullopt) return *color;
        const Vec4 v = ReadNumbers(value, 3, 4, Vec4(1), R"("#rrggbb", "#rrggbbaa" or {r, g, b, a})");
        return {v.x, v.y, v.z, v.w};
    } else {
        if (value.IsNumber()) return T(ReadPlain<float>(value));
        // Missing components become zero, so {3, 4} read as a Vec3 gives (3, 4, 0).
        return T(ReadNumbers(value, 2, T::length(), {}, "a vector"));
    }
}

template bool ReadPlain(const Value&);
template int ReadPlain(const Value&);
template float ReadPlain(const Value&);
template double ReadPlain(const Value&);
template std::string ReadPlain(const Value&);
template Vec2 ReadPlain(const Value&);
template Vec3 ReadPlain(const Value&);
template Vec4 ReadPlain(const Value&);
template Quat ReadPlain(const Value&);
template Color ReadPlain(const Value&);
template Rect ReadPlain(const Value&);

int ReadEnum(const Value& value, std::span<const std::string_view> names) {
    // Empty entries in `names` stand for values without a name, so empty text must not be allowed
    // to match one.
    if (value.IsText() && !value.AsText().empty()) {
        const auto found = std::ranges::find(names, value.AsText());
        // The position in `names` is returned as the enum's value.
        if (found != names.end()) return static_cast<int>(found - names.begin());
    }
    std::string choices = "one of";
    for (const std::string_view name : names) {
        if (!name.empty()) choices += fmt::format(" \"{}\"", name);
    }
    value.Expected(choices);
}

} // namespace engine
