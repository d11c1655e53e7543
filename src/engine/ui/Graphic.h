#pragma once

#include <vector>

#include "engine/ui/DrawList.h"
#include "engine/ui/RectTransform.h"

namespace engine {

/// Something that a canvas draws in its object's rectangle, and that can catch the pointer there. One to an object.
class Graphic : public Component {
public:
    static void Describe(TypeInfo<Graphic>& type);

    /// The object's rectangle, or the graphic's natural one when it has none.
    Rect Area() const;
    virtual bool Catches(Vec2 worldPoint) const;
    /// Makes the graphic's quads, in the object's space, with its mesh effects applied.
    DrawList::Paint Build(std::vector<Vertex>& quads, float alpha) const;

    Color color;
    Color tint; ///< laid over `color` by a control, to show its state
    MaterialRef material;
    bool raycastTarget = true;
    Vec4 raycastPadding{0}; ///< left, bottom, right, top; negative values widen the area that catches the pointer

private:
    virtual Rect NaturalArea() const { return {}; }
    /// `shade` is what the graphic's own colours are to be multiplied by.
    virtual DrawList::Paint AddQuads(std::vector<Vertex>& quads, const Color& shade) const = 0;
};

/// Rewrites the vertices of the graphic on its object whenever that is built, which is every time it is drawn.
class MeshEffect : public Behaviour {
public:
    virtual void ModifyMesh(std::vector<Vertex>& quads) const = 0;
};

} // namespace engine
