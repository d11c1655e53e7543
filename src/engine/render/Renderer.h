#pragma once

#include <cstdint>

#include "engine/core/Roster.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {

class Batcher;
class Camera;

/// Something that cameras draw: by sorting layer, then sorting order, then far to near, then in the order made.
/// It tells its object's behaviours when it comes into or goes out of view.
class Renderer : public Component {
public:
    static void Describe(TypeInfo<Renderer>& type);

    /// The upright rectangle of the world that holds all it draws.
    virtual Rect Bounds() const = 0;
    virtual void Draw(Batcher& batcher) const = 0;
    virtual bool IsDrawnBy(const Camera& camera) const;
    /// An overlay belongs to no camera: it is drawn over them, in screen pixels.
    virtual bool IsOverlay() const { return false; }

    /// Whether a camera had it in view at the end of the last frame.
    bool IsVisible() const { return visible; }
    /// Its material, which it is first given if it has none.
    Material& GetMaterial();

    SortingLayer sortingLayer;
    int sortingOrder = 0;
    MaterialRef material;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// The world bounds of a rectangle in its object's space.
    Rect ToWorld(const Rect& local) const;

private:
    friend class RenderSystem;

    void SetVisible(bool value);

    static inline std::uint64_t nextSerial = 0;

    std::uint64_t serial = nextSerial++;
    RosterSlot slot;
    bool visible = false;
};

/// A renderer of pictures, which it can tint and add as light.
class TintedRenderer : public Renderer {
public:
    static void Describe(TypeInfo<TintedRenderer>& type);

    Color color;
    bool additive = false;
};

} // namespace engine
