// The object layers and sorting layers that the settings name.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/resources/Codec.h"

namespace engine {

namespace Layers {

/// -1 when there is no such layer.
int Index(std::string_view name);
std::string_view Name(int index);

} // namespace Layers

/// A set of object layers; in content, a list of their names.
struct LayerMask {
    static LayerMask Only(int layer) { return {1U << (static_cast<unsigned>(layer) % 32)}; }

    bool Has(int layer) const { return (bits & Only(layer).bits) != 0; }

    std::uint32_t bits = ~0U;
};

/// A place in the drawing order; in content, its name.
struct SortingLayer {
    /// Throws when there is no such layer.
    static SortingLayer Named(std::string_view name);

    auto operator<=>(const SortingLayer&) const = default;

    int rank = 0; ///< counted from the layer "Default"
};

template <>
struct Codec<LayerMask> {
    static LayerMask Read(const Value& value, Reader& reader);
};

template <>
struct Codec<SortingLayer> {
    static SortingLayer Read(const Value& value, Reader&) { return SortingLayer::Named(value.AsText()); }
};

} // namespace engine
