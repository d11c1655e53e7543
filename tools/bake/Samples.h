#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// A stretch of stereo sound, left and right interleaved, at a full scale of 1.
class Samples {
public:
    static constexpr int rate = 44100;
    static constexpr int channels = 2;

    /// From and to headerless 32-bit floats, as the synthesizers take and give them.
    static Samples FromRaw(std::string_view bytes);
    std::string_view Raw() const;

    /// A 16-bit WAV file.
    std::string ToWav() const;
    static double SecondsOfWav(std::string_view wav);

    double Seconds() const;

    /// Scales the sound so that its loudest sample is at that level.
    void Normalize(double decibels);
    /// Scales the sound so that its root mean square is at that level.
    void NormalizeLoudness(double decibels);
    /// Lowers the gain just before and after each peak that would go over that level, and no more, looking across the
    /// end into the start if the sound is looped.
    void Limit(double decibels, bool looped);
    /// Mixes `other` in, growing as needed.
    void Add(const Samples& other, double atSeconds);
    /// Drops the inaudible end, and eases the last moment to zero.
    void TrimEnd();
    /// Cuts to that length and mixes what rang on past it into the start, where a loop would have it heard.
    void Fold(double seconds);

    float Peak() const;
    float Rms() const;

private:
    std::vector<float> values;
};

} // namespace bake
