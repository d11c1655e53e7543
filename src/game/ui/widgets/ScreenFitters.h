// Components that fit something to the screen's shape when they are created.
#pragma once

#include "game/core/Prelude.h"

/// Fits again whenever the window changes its shape.
class ScreenFitter : public Behaviour {
    virtual void Fit(float aspect) = 0;

    void OnCreate() final { OnUpdate(); }
    void OnUpdate() final;

    float fittedAspect = 0;
};

/// Covers the screen with a centred crop of its raw image's picture, at one picture pixel to a unit.
class ClipFullscreenBackground final : public ScreenFitter {
public:
    static void Describe(TypeInfo<ClipFullscreenBackground>& type);

private:
    void Fit(float aspect) override;

    float _sizeW = 960;
    float _sizeH = 1560;
    bool _clipW = true;
    bool _clipH = true;
};

/// Has its canvas scaler match the height on screens wider than the design, and stretches the canvas's children.
class CanvasScalerLandscape final : public Component {
public:
    static void Describe(TypeInfo<CanvasScalerLandscape>& type);

    Vec2 DesignRatio{16, 9};

private:
    void OnCreate() override;
};

/// Has its canvas scaler match the height on screens at least as wide as the reference, and else the width.
class CanvasScalerPortrait final : public ScreenFitter {
    void Fit(float aspect) override;
};

/// Widens its camera's view on narrow screens, so that 7.2 units always show across.
class PortraitCamera final : public Component {
    void OnCreate() override;
};
