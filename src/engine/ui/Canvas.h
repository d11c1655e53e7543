#pragma once

#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/DrawList.h"

namespace engine {

/// Draws the graphics on and below its object, parents first. A canvas below another is drawn as a part of that one.
class Canvas final : public Renderer {
public:
    enum class RenderMode {
        Overlay, ///< fills the screen, over what the cameras drew
        Camera,  ///< fills the view of `camera`, sorted among what else that one draws
        World,   ///< stays where it is put, for every camera that sees its layer
    };

    static void Describe(TypeInfo<Canvas>& type);

    /// The outermost canvas on or above an object; empty when there is none.
    static Handle<Canvas> RootOf(const Object& object);

    Vec2 ScreenToWorld(Vec2 screenPoint) const;
    Vec2 WorldToScreen(Vec2 worldPoint) const;
    /// The objects that catch a pointer at a screen point, front to back, over all canvases.
    static std::vector<Handle<Object>> RaycastAll(Vec2 screenPoint);

    void Draw(Batcher& batcher) const override;
    Rect Bounds() const override;
    bool IsDrawnBy(const Camera& viewer) const override;
    bool IsOverlay() const override;

    RenderMode renderMode = RenderMode::Overlay;
    Handle<Camera> camera; ///< the main camera when none is set
    float planeDistance = 1;

private:
    class Layouts;

    void OnEnable() override;
    void OnDisable() override;
    void OnValidate() const override;

    bool IsRoot() const { return RootOf(*object).Get() == this; }
    /// Empty for an overlay.
    Handle<Camera> Viewer() const;
    void FitScreen();

    RosterSlot layoutSlot;
    mutable DrawList drawList;
};

/// Sets how many screen pixels a unit of its canvas takes.
class CanvasScaler final : public Component {
public:
    static void Describe(TypeInfo<CanvasScaler>& type);

    float PixelsPerUnit() const;

    Vec2 referenceResolution{720, 1280};
    /// 0 fits the reference's width to the screen and 1 its height. Without a value, all of it always fits.
    std::optional<float> matchWidthOrHeight;
};

/// Lets the graphics of its canvas catch the pointer.
class GraphicRaycaster final : public Component {};

/// Fades, locks or lets the pointer through everything on and below its object.
class CanvasGroup final : public Component {
public:
    static void Describe(TypeInfo<CanvasGroup>& type);

    /// Shows the group and lets it take input, or neither.
    void SetShown(bool shown);

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

/// Cuts the graphics below it down to its rectangle, for the eye and for the pointer.
class RectMask final : public Component {
    void OnValidate() const override;
};

} // namespace engine
