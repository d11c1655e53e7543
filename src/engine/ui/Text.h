#pragma once

#include <optional>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/text/TextLayout.h"

namespace engine {

/// UTF-8 text on a canvas: letters over an outline, over a dropped copy of that outline.
class Text final : public Graphic, public TextFormat, public HasPreferredSize {
public:
    static void Describe(TypeInfo<Text>& type);

    Text() { raycastTarget = false; }

    const TextLayout& Layout() const;
    Vec2 PreferredSize() const override { return Layout().size; }
    /// The id of the link under a screen point.
    std::optional<std::string> LinkAt(Vec2 screenPoint) const;

    std::string text;
    Color outlineColor{0.141f, 0.078f, 0.18f};
    float outlineWidth = 0.105f; ///< ems; 0 leaves out the dropped copy too
    float dropDistance = 0.08f;  ///< ems
    bool showCaret = false;

private:
    /// What a layout was made from.
    struct Source {
        std::string text;
        TextFormat format;
        Rect box;
    };

    DrawList::Paint AddQuads(std::vector<Vertex>& quads, const Color& shade) const override;

    mutable std::optional<Source> source;
    mutable TextLayout layout;
};

} // namespace engine
