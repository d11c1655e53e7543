/*
 * Averages the frame rate over an interval of game time, then writes it to the text on the same
 * object, coloured by how low it is.
 */
#include "game/ui/effects/FrameRateCounters.h"

namespace {

const Registered<HUDFPS1, HUDFPSnewUI> registered;

Color ColorOf(float fps) {
    if (fps < 15) return {1, 0, 0};
    if (fps < 25) return {1, 0.92156863f, 0.015686275f};
    return {0, 1, 0};
}

} // namespace

void FrameRateCounter::Describe(TypeInfo<FrameRateCounter>& type) {
    type.Field("updateInterval", &FrameRateCounter::updateInterval);
}

void FrameRateCounter::OnStart() {
    timeleft = updateInterval;
    guiText1 = object->Require<Text>();
}

void FrameRateCounter::OnUpdate() {
    if (Time::Delta() <= 0) return;
    timeleft -= Time::Delta();
    // The rate comes from real time, so slow motion lengthens the interval without lowering the
    // reading.
    accum += 1 / Time::RealDelta();
    ++frames;
    if (timeleft > 0) return;

    const float fps = accum / static_cast<float>(frames);
    guiText1->text = fmt::format("{:.2f} FPS", fps);
    guiText1->color = ColorOf(fps);
    timeleft = updateInterval;
    accum = 0;
    frames = 0;
}
