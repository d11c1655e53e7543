// How each kind of field is read from content. Specialise Codec to teach content a new kind:
//
//   template <> struct Codec<Thing> {
//       static Thing Read(const Value& value, Reader& reader);
//       static void Repoint(Thing& thing); // only when it holds handles
//   };
#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"
#include "engine/resources/Reader.h"
#include "engine/scene/Object.h"

namespace engine {

template <class T>
struct Codec;

template <class T>
T Read(const Value& value, Reader& reader) {
    return Codec<T>::Read(value, reader);
}

template <class T>
T ReadOr(const Value& value, Reader& reader, T fallback) {
    return value.IsNil() ? fallback : Read<T>(value, reader);
}

/// After a subtree is copied, turns references into the original toward their counterparts in the copy.
template <class T>
void Repoint(T& value) {
    if constexpr (requires { Codec<T>::Repoint(value); }) Codec<T>::Repoint(value);
}

/// Parses "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseColor(std::string_view text);

/// Numbers, flags and texts as they stand; vectors as {x, y[, z]} or one number for every axis; colours as
/// "#rrggbb[aa]" or {r, g, b[, a]}; rectangles as {x, y, width, height}; rotations as degrees about z or {x, y, z}.
template <class T>
T ReadPlain(const Value& value);

template <class T, class... Kinds>
concept OneOf = (std::same_as<T, Kinds> || ...);

template <OneOf<bool, int, float, double, std::string, Vec2, Vec3, Vec4, Quat, Color, Rect> T>
struct Codec<T> {
    static T Read(const Value& value, Reader&) { return ReadPlain<T>(value); }
};

int ReadEnum(const Value& value, std::span<const std::string_view> names);

/// An enum is spelt as in the code.
template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
    static T Read(const Value& value, Reader&) { return static_cast<T>(ReadEnum(value, EnumNames<T>)); }
};

/// `target` itself, or its component of type `T`, which it must have.
template <class T>
Handle<T> Select(Object& target) {
    if constexpr (std::same_as<T, Object>) {
        return target;
    } else {
        return target.Require<T>();
    }
}

template <class T>
struct Codec<Handle<T>> {
    static Handle<T> Read(const Value& value, Reader& reader) {
        if (value.IsFlag() && !value.AsFlag()) return {};
        return Select<T>(reader.Resolve(value));
    }
    static void Repoint(Handle<T>& handle) {
        if (handle) handle = static_cast<T&>(handle->Counterpart());
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static std::optional<T> Read(const Value& value, Reader& reader) { return engine::Read<T>(value, reader); }
    static void Repoint(std::optional<T>& value) {
        if (value) engine::Repoint(*value);
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static std::vector<T> Read(const Value& value, Reader& reader) {
        if (!value.AsTable().entries.empty()) value.Expected("a list");
        std::vector<T> list;
        for (const Value& item : value.AsTable().items) list.push_back(engine::Read<T>(item, reader));
        return list;
    }
    static void Repoint(std::vector<T>& list) {
        for (T& item : list) engine::Repoint(item);
    }
};

template <class T>
struct Codec<std::map<std::string, T, std::less<>>> {
    using Map = std::map<std::string, T, std::less<>>;

    static Map Read(const Value& value, Reader& reader) {
        if (!value.AsTable().items.empty()) value.Expected("a table of named entries");
        Map map;
        for (const auto& entry : value.AsTable().entries) {
            map.emplace(entry.first, Within(entry.first, [&] { return engine::Read<T>(entry.second, reader); }));
        }
        return map;
    }
    static void Repoint(Map& map) {
        for (auto& entry : map) engine::Repoint(entry.second);
    }
};

/// Named entries, written `{ Name = ..., Other = ... }`.
template <class T>
using NameMap = std::map<std::string, T, std::less<>>;

} // namespace engine
