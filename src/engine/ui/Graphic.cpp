/*
 * Holds what the canvas graphics share: the rectangle they fill, the pointer test and the building
 * of their quads. Build asks the derived class for quads and a paint, adapts the paint to a custom
 * material and then lets the mesh effects rewrite the vertices.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/TypeInfo.h"

namespace engine {

void Graphic::Describe(TypeInfo<Graphic>& type) {
    type.Field("color", &Graphic::color);
    type.Field("material", &Graphic::material);
    type.Field("raycastTarget", &Graphic::raycastTarget);
    type.Field("raycastPadding", &Graphic::raycastPadding);
    type.Property(
        "alpha", [](const Graphic& self) { return self.color.a; },
        [](Graphic& self, float alpha) { self.color.a = alpha; });
}

Rect Graphic::Area() const {
    const Handle<RectTransform> rect = object->Get<RectTransform>();
    return rect ? rect->GetRect() : NaturalArea();
}

bool Graphic::Catches(Vec2 worldPoint) const {
    const Vec3 scale = object->Scale();
    // A flattened object has no area to hit, and its transform could not be inverted below.
    if (!raycastTarget || scale.x * scale.y == 0) return false;
    const Rect area = Area();
    // Positive padding shrinks the area: 10 on the left of one 100 wide leaves 90, and -10 makes
    // it 110.
    const Rect padded = Rect::Between(area.Min() + Vec2{raycastPadding.x, raycastPadding.y},
                                      area.Max() - Vec2{raycastPadding.z, raycastPadding.w});
    return padded.Contains(object->InverseTransformPoint({worldPoint, object->Position().z}));
}

DrawList::Paint Graphic::Build(std::vector<Vertex>& quads, float alpha) const {
    if (color.a <= 0) return {};
    DrawList::Paint paint = AddQuads(quads, tint.WithAlpha(tint.a * alpha));
    // A material may let what lies under show through, unless the texture promises otherwise.
    if (material) paint = {paint.texture, material, paint.opaque && paint.texture && paint.texture->opaque};
    // Effects run in component order, each on the result of the one before.
    for (const auto& component : object->Components()) {
        const auto* effect = dynamic_cast<const MeshEffect*>(component.get());
        if (effect && effect->IsRunning()) effect->ModifyMesh(quads);
    }
    return paint;
}

} // namespace engine
