/*
 * Translates between layer names and numbers, using the lists in the content settings.
 */
#include "engine/scene/Layers.h"

#include "engine/resources/Content.h"

namespace engine {

int Layers::Index(std::string_view name) {
    return IndexOf(Content::Current().GetSettings().layers, name);
}

std::string_view Layers::Name(int index) {
    const auto& names = Content::Current().GetSettings().layers;
    // An index outside the list, such as the -1 for an unknown layer, gives an empty name.
    return index >= 0 && index < std::ssize(names) ? std::string_view(names[index]) : std::string_view();
}

SortingLayer SortingLayer::Named(std::string_view name) {
    const auto& names = Content::Current().GetSettings().sortingLayers;
    // With the layers Back, Default, Front, "Front" gets 2 - 1 = 1 and "Back" gets 0 - 1 = -1.
    return {RequireIndexOf(names, name, "sorting layer") - IndexOf(names, "Default")};
}

LayerMask Codec<LayerMask>::Read(const Value& value, Reader&) {
    // Starts from no bits, since a default mask has them all; an empty list therefore selects no
    // layer.
    LayerMask mask{0};
    for (const Value& item : value.AsTable().items) {
        mask.bits |=
            LayerMask::Only(RequireIndexOf(Content::Current().GetSettings().layers, item.AsText(), "layer")).bits;
    }
    return mask;
}

} // namespace engine
