#pragma once

#include "engine/ui/Text.h"
#include "game/core/Prelude.h"

/// Writes the frame rate into the text on its object. While game time stands still it keeps its last reading.
class FrameRateCounter : public Behaviour {
public:
    static void Describe(TypeInfo<FrameRateCounter>& type);

private:
    void OnStart() override;
    void OnUpdate() override;

    float updateInterval = 0.5f; ///< seconds
    float accum = 0;
    int frames = 0;
    float timeleft = 0;
    Handle<Text> guiText1;
};

/// For a text in the world.
class HUDFPS1 final : public FrameRateCounter {};
/// For a text on a screen.
class HUDFPSnewUI final : public FrameRateCounter {};
