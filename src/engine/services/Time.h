#pragma once

namespace engine {

/// Game time. It runs at Scale() times real time, and no frame counts for more than 0.1 s.
class Time {
public:
    /// This frame's scaled seconds. A change of scale shows from the next frame on.
    static float Delta() { return delta; }
    static float RealDelta() { return realDelta; }
    /// Scaled and real seconds since launch.
    static double Now() { return now; }
    static double Real() { return real; }
    static int Frame() { return frame; }

    static float Scale() { return scale; }
    static void SetScale(float value) { scale = value; }

private:
    friend class World;

    static constexpr float LongestFrame = 0.1f;

    static void Reset() {
        now = real = delta = realDelta = 0;
        frame = 0;
        scale = 1;
    }

    static void Advance(float seconds) {
        realDelta = seconds < LongestFrame ? seconds : LongestFrame;
        delta = realDelta * scale;
        real += realDelta;
        now += delta;
        ++frame;
    }

    static inline float delta = 0, realDelta = 0, scale = 1;
    static inline double now = 0, real = 0;
    static inline int frame = 0;
};

} // namespace engine
