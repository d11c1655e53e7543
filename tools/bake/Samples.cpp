#include "bake/Samples.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <deque>

#include "bake/Report.h"

namespace bake {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are written straight from memory");

struct WavHeader {
    char riff[4]{'R', 'I', 'F', 'F'};
    std::uint32_t riffSize = 0; // of all that follows it
    char format[8]{'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    std::uint32_t formatSize = 16;
    std::uint16_t encoding = 1; // integer PCM
    std::uint16_t channels = Samples::channels;
    std::uint32_t rate = Samples::rate;
    std::uint32_t bytesPerSecond = sizeof(std::int16_t) * Samples::channels * Samples::rate;
    std::uint16_t bytesPerFrame = sizeof(std::int16_t) * Samples::channels;
    std::uint16_t bitsPerSample = 16;
    char data[4]{'d', 'a', 't', 'a'};
    std::uint32_t dataSize = 0;
};

constexpr double inaudible = -54; // dB below the peak
constexpr double endFadeSeconds = 0.004;
// The limiter lowers the gain over this long before a peak, and gives it back at this pace: fast enough that the
// music does not seem to duck, slow enough that the gain does not shape each wave.
constexpr double limiterAttackSeconds = 0.005;
constexpr double limiterReleaseSeconds = 0.08; // to lose 1/e of the reduction

float Amplitude(double decibels) {
    return static_cast<float>(std::pow(10, decibels / 20));
}

std::size_t ValueCount(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * Samples::rate)) * Samples::channels;
}

template <typename T>
std::string_view BytesOf(const T* first, std::size_t count) {
    return {reinterpret_cast<const char*>(first), count * sizeof(T)};
}

} // namespace

Samples Samples::FromRaw(std::string_view bytes) {
    Samples samples;
    samples.values.resize(bytes.size() / sizeof(float));
    bytes.copy(reinterpret_cast<char*>(samples.values.data()), samples.values.size() * sizeof(float));
    return samples;
}

std::string_view Samples::Raw() const {
    return BytesOf(values.data(), values.size());
}

std::string Samples::ToWav() const {
    std::vector<std::int16_t> pcm(values.size());
    std::ranges::transform(values, pcm.begin(),
                           [](float value) { return static_cast<std::int16_t>(std::lround(value * INT16_MAX)); });
    const std::string_view data = BytesOf(pcm.data(), pcm.size());
    WavHeader header;
    header.dataSize = data.size();
    header.riffSize = data.size() + sizeof header - offsetof(WavHeader, format);
    return std::string(BytesOf(&header, 1)).append(data);
}

double Samples::SecondsOfWav(std::string_view wav) {
    return static_cast<double>(wav.size() - sizeof(WavHeader)) / WavHeader{}.bytesPerSecond;
}

double Samples::Seconds() const {
    return static_cast<double>(values.size()) / channels / rate;
}

float Samples::Peak() const {
    float peak = 0;
    for (const float value : values) peak = std::max(peak, std::abs(value));
    return peak;
}

void Samples::Normalize(double decibels) {
    const float peak = Peak();
    if (peak == 0) Fail("makes no sound");
    const float gain = Amplitude(decibels) / peak;
    for (float& value : values) value *= gain;
}

float Samples::Rms() const {
    double sum = 0;
    for (const float value : values) sum += static_cast<double>(value) * value;
    return values.empty() ? 0 : static_cast<float>(std::sqrt(sum / static_cast<double>(values.size())));
}

void Samples::NormalizeLoudness(double decibels) {
    const float rms = Rms();
    if (rms == 0) Fail("makes no sound");
    const float gain = Amplitude(decibels) / rms;
    for (float& value : values) value *= gain;
}

void Samples::Limit(double decibels, bool looped) {
    const std::size_t frames = values.size() / channels;
    if (frames == 0) return;
    const auto attack = static_cast<std::size_t>(std::lround(limiterAttackSeconds * rate));
    // A loop is read around its end, and its gain found over two turns, of which the second is kept. Another sound
    // has silence before and after it, so that a peak at its very start is met too.
    const std::size_t lead = looped ? 0 : attack;
    const std::size_t span = lead + (looped ? 2 * frames : frames);

    // The gain that each frame needs, at most 1.
    const float ceiling = Amplitude(decibels);
    std::vector<float> needed(span + attack, 1);
    for (std::size_t i = lead; i < needed.size(); ++i) {
        const std::size_t frame = i - lead;
        if (!looped && frame >= frames) break;
        const std::size_t at = frame % frames * channels;
        const float loudest = std::max(std::abs(values[at]), std::abs(values[at + 1]));
        if (loudest > ceiling) needed[i] = ceiling / loudest;
    }
    // The least need over the next `attack` frames, averaged over the last `attack` frames: that brings the gain down
    // to each peak's in a straight line that ends at the peak. It comes back slowly.
    const float release = static_cast<float>(std::exp(-1.0 / (limiterReleaseSeconds * rate)));
    std::deque<std::size_t> ahead; // frames of `needed` whose needs rise from the front
    std::vector<float> least(span);
    double window = static_cast<double>(attack); // sum of the last `attack` least needs, taking 1 before the first
    float gain = 1;
    std::vector<float> gains(span);
    for (std::size_t i = 0; i < span; ++i) {
        for (std::size_t next = i == 0 ? 0 : i + attack - 1; next < i + attack; ++next) {
            while (!ahead.empty() && needed[ahead.back()] >= needed[next]) ahead.pop_back();
            ahead.push_back(next);
        }
        if (ahead.front() < i) ahead.pop_front();
        least[i] = needed[ahead.front()];
        window += least[i] - (i >= attack ? least[i - attack] : 1);
        gain = std::min(static_cast<float>(window / static_cast<double>(attack)), 1 - (1 - gain) * release);
        gains[i] = gain;
    }
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const float frameGain = gains[span - frames + frame];
        values[frame * channels] *= frameGain;
        values[frame * channels + 1] *= frameGain;
    }
}

void Samples::Add(const Samples& other, double atSeconds) {
    const std::size_t offset = ValueCount(atSeconds);
    values.resize(std::max(values.size(), offset + other.values.size()));
    for (std::size_t i = 0; i < other.values.size(); ++i) values[offset + i] += other.values[i];
}

void Samples::TrimEnd() {
    const float threshold = Peak() * Amplitude(inaudible);
    while (!values.empty() && std::abs(values.back()) < threshold) values.pop_back();
    values.resize((values.size() + channels - 1) / channels * channels);

    const std::size_t fade = std::min(values.size(), ValueCount(endFadeSeconds));
    for (std::size_t i = 0; i < fade; ++i) {
        values[values.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

void Samples::Fold(double seconds) {
    const std::size_t length = std::max<std::size_t>(ValueCount(seconds), channels);
    for (std::size_t i = length; i < values.size(); ++i) values[i % length] += values[i];
    values.resize(length);
}

} // namespace bake
