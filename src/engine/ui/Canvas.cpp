/*
 * Lays out, draws and hit-tests trees of graphics. A system keeps the enabled canvases in a roster
 * and, in the layout phase, fits each root to the screen before rebuilding the layout below it.
 * Drawing and raycasting share one recursive walk that goes parents first and hands clip, alpha
 * and raycast settings down by value, so that what is seen and what can be touched follow the same
 * order. A nested canvas is reached through its root's walk and does no fitting or drawing of its
 * own.
 */
#include "engine/ui/Canvas.h"

#include <tuple>

#include "engine/render/Batcher.h"
#include "engine/scene/TypeInfo.h"
#include "engine/services/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

const Registered<Canvas, CanvasScaler, GraphicRaycaster, CanvasGroup, RectMask> registered;

/// Graphics may lie anywhere outside their canvas's rectangle.
constexpr Rect Everywhere{-1e9f, -1e9f, 2e9f, 2e9f};

/// What the objects above a graphic make of it.
struct Surroundings {
    Rect clip = Everywhere; // in the world
    float alpha = 1;
    bool hasRaycaster = false;
    bool blocksRaycasts = true;
};

template <class T>
const T* Running(const Object& object) {
    const T* component = object.Get<T>().Get();
    return component && component->IsRunning() ? component : nullptr;
}

/// Visits the graphics on and below an object, back to front.
template <class Visit>
void ForEachGraphic(const Object& object, Surroundings around, const Visit& visit) {
    // Returning here skips the whole subtree, as does a disabled canvas below.
    if (!object.IsActive()) return;
    if (const Handle<Canvas> canvas = object.Get<Canvas>()) {
        if (!canvas->enabled) return;
        // This replaces the inherited value instead of adding to it, so graphics under a nested
        // canvas need a raycaster on that canvas, whatever the outer one has.
        around.hasRaycaster = Running<GraphicRaycaster>(object) != nullptr;
    }
    if (const auto* group = Running<CanvasGroup>(object)) {
        // Nested groups multiply: 0.5 inside 0.5 draws at 0.25. Blocking works like a logical and,
        // so an inner group can't turn it back on.
        around.alpha *= group->alpha;
        around.blocksRaycasts = around.blocksRaycasts && group->blocksRaycasts;
    }
    if (const auto* graphic = Running<Graphic>(object)) visit(*graphic, around);
    // The mask comes after the visit, so it cuts the children but not the graphic on its own
    // object. Nested masks leave the overlap of their rectangles.
    if (Running<RectMask>(object)) {
        const Rect mask = object.Require<RectTransform>()->WorldRect();
        around.clip = Rect::Between(glm::max(mask.Min(), around.clip.Min()), glm::min(mask.Max(), around.clip.Max()));
    }
    object.ForEachChild([&](const Object& child) { ForEachGraphic(child, around, visit); });
}

} // namespace

/// Keeps the running canvases, and lays them out once a frame.
class Canvas::Layouts final : public System {
public:
    static Roster<Canvas>& Canvases() { return World::Current().Use<Layouts>().canvases; }

    void Step(Phase phase) override {
        if (phase != Phase::Layout) return;
        canvases.ForEach([](Canvas& canvas) {
            if (!canvas.IsRoot()) return;
            canvas.Guard([&] {
                canvas.FitScreen();
                RebuildLayout(*canvas.object);
            });
        });
    }

private:
    Roster<Canvas> canvases;
};

void Canvas::Describe(TypeInfo<Canvas>& type) {
    type.Inherit<Renderer>();
    type.Field("renderMode", &Canvas::renderMode);
    type.Field("camera", &Canvas::camera);
    type.Field("planeDistance", &Canvas::planeDistance);
}

Handle<Canvas> Canvas::RootOf(const Object& object) {
    // The recursion climbs to the top before it looks at this object, so the highest canvas wins.
    // It does not ask whether that canvas is enabled.
    const Handle<Canvas> outer = object.Parent() ? RootOf(*object.Parent()) : nullptr;
    return outer ? outer : object.Get<Canvas>();
}

Vec2 Canvas::ScreenToWorld(Vec2 screenPoint) const {
    const Handle<Camera> viewer = Viewer();
    return viewer ? Vec2{viewer->ScreenToWorldPoint(screenPoint)} : screenPoint;
}

Vec2 Canvas::WorldToScreen(Vec2 worldPoint) const {
    const Handle<Camera> viewer = Viewer();
    return viewer ? viewer->WorldToScreenPoint({worldPoint, 0}) : worldPoint;
}

std::vector<Handle<Object>> Canvas::RaycastAll(Vec2 screenPoint) {
    std::vector<const Canvas*> roots;
    Layouts::Canvases().ForEach([&](const Canvas& canvas) {
        if (canvas.IsRoot()) roots.push_back(&canvas);
    });
    // Sorts back to front. Canvases without a viewer come last and so end up on top; then depth,
    // layer and order decide, and of two equal ones that with the larger z lies further back.
    std::ranges::stable_sort(roots, {}, [](const Canvas* canvas) {
        const Handle<Camera> viewer = canvas->Viewer();
        return std::tuple{!viewer, viewer ? viewer->depth : 0, canvas->sortingLayer, canvas->sortingOrder,
                          -canvas->object->Position().z};
    });

    std::vector<Handle<Object>> hits;
    for (const Canvas* canvas : roots) {
        const Vec2 point = canvas->ScreenToWorld(screenPoint);
        ForEachGraphic(*canvas->object, {}, [&](const Graphic& graphic, const Surroundings& around) {
            if (around.hasRaycaster && around.blocksRaycasts && around.clip.Contains(point) && graphic.Catches(point)) {
                hits.push_back(graphic.object);
            }
        });
    }
    // The walk gathers hits in drawing order, so the last one drawn is the frontmost.
    std::ranges::reverse(hits);
    return hits;
}

void Canvas::Draw(Batcher& batcher) const {
    // The walk starts with the canvas's bounds as its clip, which drops whatever lies off the
    // screen unless the canvas is in world mode.
    ForEachGraphic(*object, {Bounds()}, [&](const Graphic& graphic, const Surroundings& around) {
        if (around.alpha <= 0) return;
        std::vector<Vertex>& quads = batcher.Scratch();
        const DrawList::Paint paint = graphic.Build(quads, around.alpha);
        drawList.Add(quads, graphic.object->LocalToWorld(), around.clip, paint);
    });
    drawList.Flush(batcher);
}

Rect Canvas::Bounds() const {
    if (renderMode == RenderMode::World) return Everywhere;
    return Rect::Between(ScreenToWorld(Vec2{0}), ScreenToWorld(Screen::Size()));
}

bool Canvas::IsDrawnBy(const Camera& viewer) const {
    if (!IsRoot()) return false;
    // An overlay has no viewer, so it matches no camera here.
    return renderMode == RenderMode::World ? viewer.cullingMask.Has(object->layer) : Viewer().Get() == &viewer;
}

bool Canvas::IsOverlay() const {
    // A canvas in camera mode also counts as an overlay while it has no camera and there is no
    // main one.
    return renderMode != RenderMode::World && !Viewer() && IsRoot();
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    Layouts::Canvases().Add(*this, layoutSlot);
    // Fits at once, so that the size is right before the next layout phase.
    if (IsRoot()) FitScreen();
}

void Canvas::OnDisable() {
    Renderer::OnDisable();
    Layouts::Canvases().Remove(layoutSlot);
}

void Canvas::OnValidate() const {
    if (renderMode != RenderMode::World) object->Require<RectTransform>();
}

Handle<Camera> Canvas::Viewer() const {
    if (renderMode == RenderMode::Overlay) return {};
    return camera ? camera : Camera::Main();
}

void Canvas::FitScreen() {
    if (renderMode == RenderMode::World) return;
    const auto* scaler = Running<CanvasScaler>(*object);
    // On a screen of 1080 by 1920 with the default reference of 720 by 1280, a unit takes 1.5
    // pixels and the canvas is 720 by 1280 units.
    const Vec2 size = Screen::Size() / (scaler ? scaler->PixelsPerUnit() : 1);
    RectTransform& rect = *object->Require<RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = Vec2{0.5f};
    rect.sizeDelta = size;

    const Rect view = Bounds();
    const Handle<Camera> viewer = Viewer();
    const Vec3 inherited = object->Parent() ? object->Parent()->Scale() : Vec3{1};
    object->SetPosition({view.Center(), viewer ? viewer->object->Position().z + planeDistance : 0});
    // Makes the canvas's height fill the view: 1280 units in a camera view 10 high give a scale of
    // 10 / 1280. Dividing by the parent's scale cancels it, since the local scale is applied on
    // top of that one.
    object->SetLocalScale(view.height / size.y / inherited);
}

void CanvasScaler::Describe(TypeInfo<CanvasScaler>& type) {
    type.Field("referenceResolution", &CanvasScaler::referenceResolution);
    type.Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

float CanvasScaler::PixelsPerUnit() const {
    const Vec2 ratio = Screen::Size() / referenceResolution;
    if (!matchWidthOrHeight) return std::min(ratio.x, ratio.y);
    // Blends the two ratios by their powers, ratio.x^(1 - m) * ratio.y^m. Ratios of 1 and 4 with a
    // match of 0.5 give 2, not the 2.5 of a plain average.
    return ratio.x * std::pow(ratio.y / ratio.x, *matchWidthOrHeight);
}

void CanvasGroup::Describe(TypeInfo<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha);
    type.Field("interactable", &CanvasGroup::interactable);
    type.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

void CanvasGroup::SetShown(bool shown) {
    // Zero alpha alone would stop the drawing but not the raycasts, which don't look at alpha, so
    // all three are set together.
    alpha = shown ? 1 : 0;
    interactable = blocksRaycasts = shown;
}

void RectMask::OnValidate() const {
    object->Require<RectTransform>();
}

} // namespace engine
