#pragma once

#include <limits>
#include <vector>

#include "engine/core/Roster.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {

/// Whether a camera starts from its background colour, or draws over what the cameras before it drew.
enum class ClearFlags { SolidColor, DepthOnly };

/// An upright, orthographic view along +z, centred on its object and filling the screen or its target texture.
class Camera final : public Component {
public:
    /// A camera of this depth draws last of all, even over overlays.
    static constexpr float TopmostDepth = std::numeric_limits<float>::max();

    static void Describe(TypeInfo<Camera>& type);

    /// The camera on the active object tagged "MainCamera"; empty when there is none.
    static Handle<Camera> Main();
    /// The running cameras, in the order they draw.
    static std::vector<Handle<Camera>> All();

    /// Width over height.
    float Aspect() const;
    /// What it sees of the world.
    Rect ViewRect() const;
    /// Screen points are pixels from the lower left corner. The world point lies at the camera's own z.
    Vec3 ScreenToWorldPoint(Vec2 screenPoint) const;
    Vec2 WorldToScreenPoint(Vec3 worldPoint) const;

    /// Draws the view once, now, whether the camera is enabled or not.
    void Render();

    float orthographicSize = 22.5f;                             ///< half the view's height
    float depth = 0;                                            ///< lower draws first
    float nearClipPlane = std::numeric_limits<float>::lowest(); ///< distances along z
    float farClipPlane = std::numeric_limits<float>::max();
    LayerMask cullingMask;
    ClearFlags clearFlags = ClearFlags::SolidColor;
    Color backgroundColor{0, 0, 0, 1};
    TextureRef targetTexture; ///< none: the screen

private:
    void OnEnable() override;
    void OnDisable() override;

    RosterSlot slot;
};

} // namespace engine
