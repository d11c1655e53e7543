/*
 * Draws a moving band of light by packing its settings into the second texture coordinates of the
 * graphic's vertices. The setters keep the settings within their ranges, and ModifyMesh writes
 * them out with each vertex's place across the band. Play moves the band by changing its location
 * from frame to frame.
 */
#include "game/ui/effects/ShinyFadeInEffect.h"

#include <limits>

namespace {

const Registered<ShinyFadeInEffect> registered;

/// Packs fractions, lowest first, into the 24 bits that a float holds exactly.
template <std::size_t Count>
float Pack(const std::array<float, Count>& fractions) {
    // Four fractions get 64 levels each, two get 4096. For {0.5, 1} the result is 2047 + 4095 *
    // 4096 = 16775167. Inputs must lie within 0 to 1, or they spill into their neighbours' bits.
    constexpr auto levels = static_cast<float>(1U << (24 / Count));
    float packed = 0;
    for (std::size_t i = Count; i-- > 0;) packed = packed * levels + std::floor(fractions.at(i) * (levels - 1));
    return packed;
}

} // namespace

ShinyFadeInEffect::Matrix2x3::Matrix2x3(const Rect& rect, float cos, float sin)
    : m00(cos / rect.width), m01(-sin / rect.height), m10(sin / rect.width), m11(cos / rect.height) {
    // Puts the rectangle's middle at the origin for the turn; the 0.5 added below moves it back to
    // (0.5, 0.5).
    const Vec2 shift = -0.5f - rect.Min() / rect.Size();
    m02 = shift.x * cos - shift.y * sin + 0.5f;
    m12 = shift.x * sin + shift.y * cos + 0.5f;
}

Vec2 ShinyFadeInEffect::Matrix2x3::operator*(Vec2 point) const {
    return {m00 * point.x + m01 * point.y + m02, m10 * point.x + m11 * point.y + m12};
}

void ShinyFadeInEffect::Describe(TypeInfo<ShinyFadeInEffect>& type) {
    type.Property("location", &ShinyFadeInEffect::location, &ShinyFadeInEffect::SetLocation);
    type.Property("width", &ShinyFadeInEffect::width, &ShinyFadeInEffect::SetWidth);
    type.Property("softness", &ShinyFadeInEffect::softness, &ShinyFadeInEffect::SetSoftness);
    type.Property("brightness", &ShinyFadeInEffect::brightness, &ShinyFadeInEffect::SetBrightness);
    type.Property("rotation", &ShinyFadeInEffect::rotation, &ShinyFadeInEffect::SetRotation);
    type.Property("highlight", &ShinyFadeInEffect::highlight, &ShinyFadeInEffect::SetHighlight);
    type.Field("effectMaterial", &ShinyFadeInEffect::m_EffectMaterial);
}

void ShinyFadeInEffect::SetRotation(float degrees) {
    const float tolerance = std::max(1e-6f * std::max(std::abs(degrees), std::abs(m_Rotation)),
                                     8 * std::numeric_limits<float>::denorm_min());
    if (std::abs(degrees - m_Rotation) > tolerance) m_Rotation = degrees;
}

void ShinyFadeInEffect::Play(float duration, UpdateMode updateMode) {
    // Two sweeps at once would both write the location.
    sweep.Stop();
    sweep = StartRoutine(Sweep(duration, updateMode));
}

void ShinyFadeInEffect::ModifyMesh(std::vector<Vertex>& quads) const {
    const Rect area = graphic()->Area();
    if (area.width <= 0 || area.height <= 0) return;
    // The matrix divides by width and height separately; scaling x by their ratio cancels that, so
    // the band keeps its angle on a wide graphic.
    const Vec2 direction = Normalized(DirectionOf(m_Rotation) * Vec2{area.height / area.width, 1});
    const Matrix2x3 toBand(area, direction.x, direction.y);
    for (Vertex& vertex : quads) {
        // Corners of a turned rectangle can fall outside the unit square, which Pack can't take.
        const float across = Clamp01((toBand * vertex.position).y);
        vertex.uv2 = {Pack(std::array{across, m_Softness, m_Width, m_Brightness}),
                      Pack(std::array{m_Location, m_Highlight})};
    }
}

void ShinyFadeInEffect::OnDisable() {
    if (graphic()) graphic()->material = nullptr;
}

Routine ShinyFadeInEffect::Sweep(float duration, UpdateMode updateMode) {
    float time = 0;
    // A duration of 0 leaves the location as it was.
    while (time < duration) {
        SetLocation(time / duration);
        co_await NextFrame();
        time += updateMode == UpdateMode::UnscaledTime ? Time::RealDelta() : Time::Delta();
    }
}
