#pragma once

#include "engine/ui/Graphic.h"
#include "game/core/Prelude.h"

/// A band of light across the graphic on its object. It hands its settings to the shader in the vertices.
class ShinyFadeInEffect final : public MeshEffect {
public:
    static constexpr const char* shaderName = "Custom/UI-Effect-Shiny";

    enum class UpdateMode { Normal, UnscaledTime };

    struct Matrix2x3 {
        /// Maps a rectangle onto the unit square, turned about its middle toward the direction (cos, sin).
        Matrix2x3(const Rect& rect, float cos, float sin);
        Vec2 operator*(Vec2 point) const;

        float m00, m01, m02, m10, m11, m12;
    };

    static void Describe(TypeInfo<ShinyFadeInEffect>& type);

    Handle<Graphic> graphic() const { return object->Get<Graphic>(); }
    const MaterialRef& effectMaterial() const { return m_EffectMaterial; }

    float location() const { return m_Location; }
    float width() const { return m_Width; }
    float softness() const { return m_Softness; }
    float brightness() const { return m_Brightness; }
    float alpha() const { return m_Brightness; }
    float highlight() const { return m_Highlight; }
    float rotation() const { return m_Rotation; }
    void SetLocation(float value) { m_Location = Clamp01(value); }
    void SetWidth(float value) { m_Width = Clamp01(value); }
    void SetSoftness(float value) { m_Softness = std::clamp(value, 0.01f, 1.0f); }
    void SetBrightness(float value) { m_Brightness = Clamp01(value); }
    void SetAlpha(float value) { SetBrightness(value); }
    void SetHighlight(float value) { m_Highlight = Clamp01(value); }
    void SetRotation(float degrees);

    /// Sweeps the band across once.
    void Play(float duration = 1, UpdateMode updateMode = UpdateMode::Normal);

    void ModifyMesh(std::vector<Vertex>& quads) const override;

private:
    void OnEnable() override { graphic()->material = m_EffectMaterial; }
    void OnDisable() override;
    Routine Sweep(float duration, UpdateMode updateMode);

    float m_Location = 0;
    float m_Width = 0.25f;
    float m_Softness = 1;
    float m_Brightness = 1;
    float m_Rotation = 0;
    float m_Highlight = 1;
    MaterialRef m_EffectMaterial = Material::Create(shaderName);
    RoutineHandle sweep;
};
