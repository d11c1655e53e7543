#include "platform/MixBus.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {
namespace {

constexpr std::size_t attack = 220;    // frames, 5 ms
constexpr double releaseSeconds = 0.1; // to give back all but 1/e of a cut
constexpr float ceiling = 32000;       // a little under full scale, where rounding cannot take it over
constexpr float heldDown = 0.99f;      // a gain below which the limiter can be told at work

const float release = static_cast<float>(std::exp(-1.0 / (releaseSeconds * MixBus::rate)));

std::int16_t ToSample(float value) {
    return static_cast<std::int16_t>(std::clamp<long>(std::lround(value), INT16_MIN, INT16_MAX));
}

} // namespace

MixBus::MixBus() : delayed(attack * channels), rising(attack + 2), leastNeeds(attack, 1), leastSum(attack) {}

MixBus::Voice MixBus::Play(std::span<const std::int16_t> samples, float volume, bool loop) {
    voices[++lastVoice] = {samples, 0, std::clamp(volume, 0.0f, 1.0f), loop};
    return lastVoice;
}

void MixBus::SetVolume(Voice voice, float volume) {
    if (const auto found = voices.find(voice); found != voices.end()) {
        found->second.volume = std::clamp(volume, 0.0f, 1.0f);
    }
}

void MixBus::Stop(Voice voice) {
    voices.erase(voice);
}

void MixBus::Render(std::span<std::int16_t> stream) {
    mix.assign(stream.size(), 0);
    for (auto voice = voices.begin(); voice != voices.end();) {
        Playing& playing = voice->second;
        for (float& sum : mix) {
            if (playing.next == playing.samples.size()) {
                if (!playing.loop || playing.samples.empty()) break;
                playing.next = 0;
            }
            sum += static_cast<float>(playing.samples[playing.next++]) * playing.volume;
        }
        const bool ended = playing.next == playing.samples.size() && !playing.loop;
        voice = ended ? voices.erase(voice) : std::next(voice);
    }
    for (std::size_t at = 0; at + 1 < mix.size(); at += channels) {
        Limit(mix[at], mix[at + 1]);
        stream[at] = ToSample(mix[at]);
        stream[at + 1] = ToSample(mix[at + 1]);
    }
}

void MixBus::Limit(float& left, float& right) {
    // The gain that this frame needs, and the least that any frame from the one going out to this one needs.
    const float loudest = std::max(std::abs(left), std::abs(right));
    const float need = loudest > ceiling ? ceiling / loudest : 1;
    const auto at = [&](std::size_t index) -> Need& { return rising[(risingFirst + index) % rising.size()]; };
    while (risingCount > 0 && at(risingCount - 1).gain >= need) --risingCount;
    at(risingCount++) = {frame, need};
    if (at(0).frame < frame - static_cast<std::int64_t>(attack)) {
        risingFirst = (risingFirst + 1) % rising.size();
        --risingCount;
    }
    const float least = at(0).gain;

    // Averaged over the last `attack` frames, that comes down to each peak's gain by the time the peak goes out.
    float& oldest = leastNeeds[static_cast<std::size_t>(frame) % attack];
    leastSum += least - oldest;
    oldest = least;
    gain = std::min(static_cast<float>(leastSum / attack), 1 - (1 - gain) * release);

    if (gain < heldDown) ++limitedFrames;
    float* slot = &delayed[static_cast<std::size_t>(frame) % attack * channels];
    left = std::exchange(slot[0], left) * gain;
    right = std::exchange(slot[1], right) * gain;
    ++frame;
}

} // namespace platform
