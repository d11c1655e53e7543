/*
 * Fits backgrounds, canvas scalers and a camera to the screen's aspect, its width over its height.
 * A ScreenFitter compares the aspect each update and refits when it differs; the landscape scaler
 * and the camera act once, on creation.
 */
#include "game/ui/widgets/ScreenFitters.h"

#include "engine/services/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace {

const Registered<ClipFullscreenBackground, CanvasScalerLandscape, CanvasScalerPortrait, PortraitCamera> registered;

constexpr float ReferenceWidth = 720;
constexpr float ReferenceHeight = 1280;
constexpr float ReferenceAspect = ReferenceWidth / ReferenceHeight;

} // namespace

// The fitted aspect starts at 0, so the call from OnCreate fits at once.
void ScreenFitter::OnUpdate() {
    if (std::exchange(fittedAspect, Screen::Aspect()) != Screen::Aspect()) Fit(fittedAspect);
}

void ClipFullscreenBackground::Describe(TypeInfo<ClipFullscreenBackground>& type) {
    type.Field("_sizeW", &ClipFullscreenBackground::_sizeW);
    type.Field("_sizeH", &ClipFullscreenBackground::_sizeH);
    type.Field("_clipW", &ClipFullscreenBackground::_clipW);
    type.Field("_clipH", &ClipFullscreenBackground::_clipH);
}

// On a clipped axis the rect takes the screen's size and the picture shows that share of itself,
// centred. At aspect 0.75 the screen is 960 x 1280 units, so with a 960 x 1560 picture v runs from
// about 0.09 to 0.91. An unclipped axis keeps its size and shows the whole picture.
void ClipFullscreenBackground::Fit(float aspect) {
    const Vec2 screen = aspect > ReferenceAspect ? Vec2{ReferenceHeight * aspect, ReferenceHeight}
                                                 : Vec2{ReferenceWidth, ReferenceWidth / aspect};
    const glm::bvec2 clipped{_clipW, _clipH};
    RectTransform& rect = *object->Require<RectTransform>();
    rect.SetSize(glm::mix(rect.Size(), screen, clipped));
    const Vec2 halfWindow = glm::mix(Vec2{1}, screen / Vec2{_sizeW, _sizeH}, clipped) / 2.0f;
    object->Require<RawImage>()->uvRect = Rect::Between(0.5f - halfWindow, 0.5f + halfWindow);
}

void CanvasScalerLandscape::Describe(TypeInfo<CanvasScalerLandscape>& type) {
    type.Field("DesignRatio", &CanvasScalerLandscape::DesignRatio);
}

void CanvasScalerLandscape::OnCreate() {
    object->Require<CanvasScaler>()->matchWidthOrHeight = Screen::Aspect() > DesignRatio.x / DesignRatio.y ? 1 : 0;
    object->ForEachChild([](const Object& child) {
        if (const Handle<RectTransform> rect = child.Get<RectTransform>()) rect->Stretch();
    });
}

void CanvasScalerPortrait::Fit(float aspect) {
    CanvasScaler& scaler = *object->Require<CanvasScaler>();
    scaler.matchWidthOrHeight = aspect >= scaler.referenceResolution.x / scaler.referenceResolution.y ? 1 : 0;
}

void PortraitCamera::OnCreate() {
    constexpr float pixelsToAUnit = 100;
    Camera& camera = *object->Require<Camera>();
    // At aspect 0.5 the half height becomes 7.2 units, hence 14.4 high and 7.2 across. Wider
    // screens keep the size already set.
    if (camera.Aspect() < ReferenceAspect)
        camera.orthographicSize = ReferenceWidth / camera.Aspect() / 2 / pixelsToAUnit;
}
