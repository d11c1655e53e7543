/*
 * Compares the mixer's output, sample by sample, with sums worked out here from the same baked
 * files. Time passes only through Advance, so the place of each voice in the output is known
 * exactly. Output comes `delay` samples after its input, which each comparison has to allow for.
 * The first test stays below the limiter, and the second drives it over full scale.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/resources/Files.h"
#include "platform/BuildInfo.h"
#include "platform/headless/RecordingMixer.h"

namespace {

using platform::RecordingMixer;

constexpr std::size_t headerSize = 44;
// 220 frames of two channels make 440 interleaved samples.
constexpr std::size_t delay = 2 * 220; // samples: the limiter looks 5 ms ahead

std::vector<std::int16_t> SamplesOf(const std::string& wav) {
    // The wav must hold at least its header, because the subtraction is unsigned.
    std::vector<std::int16_t> samples((wav.size() - headerSize) / sizeof(std::int16_t));
    std::memcpy(samples.data(), wav.data() + headerSize, samples.size() * sizeof(std::int16_t));
    return samples;
}

engine::AudioClip Baked(const std::string& name) {
    return {platform::BuildInfo::BakedFolder() + "/audio/" + name + ".wav"};
}

class RecordingMixerTest : public testing::Test {
protected:
    // The clips must stay declared above the sample vectors, which are initialised from their
    // files.
    const engine::AudioClip tune = Baked("music/menu-music"), click = Baked("sounds/button-click");
    const std::vector<std::int16_t> tuneSamples = SamplesOf(engine::ReadFile(tune.file));
    const std::vector<std::int16_t> clickSamples = SamplesOf(engine::ReadFile(click.file));
    RecordingMixer mixer;
};

TEST_F(RecordingMixerTest, AddsTheVoicesAtTheirVolumesAndKeepsEachFolderApart) {
    mixer.Advance(0.5);
    // Taken from the output's own length, so it holds however Advance rounds a time to frames.
    const std::size_t start = SamplesOf(mixer.Wav()).size();
    mixer.Play(tune, 1, false);
    const RecordingMixer::Voice loop = mixer.Play(click, 0.5f, true);
    // Half the sample count is the number of frames, so this lasts two and a half passes and the
    // loop is stopped in the middle of its third.
    mixer.Advance(2.5 * static_cast<double>(clickSamples.size()) / 2 / RecordingMixer::rate);
    const std::size_t stop = SamplesOf(mixer.Wav()).size();
    mixer.Stop(loop);
    mixer.Advance(0.2);

    const std::vector<std::int16_t> mix = SamplesOf(mixer.Wav());
    const std::vector<std::int16_t> clicks = SamplesOf(mixer.Wav("sounds"));
    ASSERT_EQ(mix.size(), stop + 2 * RecordingMixer::rate / 5);
    ASSERT_EQ(clicks.size(), mix.size());
    for (std::size_t i = 0; i < mix.size(); ++i) {
        // Wraps round before the voices are heard, so it is used only where `started` is true.
        const std::size_t played = i - start - delay;
        const bool started = i >= start + delay;
        // The stop is delayed like the start, so the click is still heard up to stop + delay. The
        // remainder starts the loop over.
        const float clickSample = started && i < stop + delay ? clickSamples[played % clickSamples.size()] * 0.5f : 0;
        ASSERT_EQ(mix[i], std::lround((started ? tuneSamples[played] : 0) + clickSample)) << i;
        ASSERT_EQ(clicks[i], std::lround(clickSample)) << i;
    }
    EXPECT_EQ(mixer.LimitedSeconds(), 0);
    EXPECT_DOUBLE_EQ(mixer.Cues().back().seconds, 0.5);
    EXPECT_EQ(mixer.Cues().back().file, click.file);
}

TEST_F(RecordingMixerTest, HoldsDownAPileOfVoicesOnlyAroundItsPeaksAndNeverClips) {
    // Six tunes at once, just under full scale at their peaks, and a pair of clicks that takes them over each second.
    constexpr int tunes = 6, seconds = 10;
    for (int i = 0; i < tunes; ++i) mixer.Play(tune, 1, false);
    for (int second = 0; second < seconds; ++second) {
        mixer.Advance(0.25);
        mixer.Play(click, 1, false);
        mixer.Play(click, 1, false);
        mixer.Advance(0.75);
    }
    const std::vector<std::int16_t> mix = SamplesOf(mixer.Wav());
    // Rounds down to whole frames before doubling, so the index always falls on the first channel.
    const auto at = [](double seconds) { return static_cast<std::size_t>(seconds * RecordingMixer::rate) * 2; };

    std::size_t over = 0;
    for (int second = 0; second < seconds; ++second) {
        const std::size_t clicked = at(second + 0.25);
        // Leaves out the first `delay` samples, which come before any input and would make
        // `played` wrap.
        for (std::size_t i = std::max(at(second), delay); i < at(second + 1); ++i) {
            const std::size_t played = i - delay;
            int sum = tunes * tuneSamples[played];
            if (played >= clicked && played - clicked < clickSamples.size()) sum += 2 * clickSamples[played - clicked];
            // Counts where the plain sum would not fit, to prove that the limiter had something to
            // do.
            over += std::abs(sum) > INT16_MAX;
            ASSERT_LT(std::abs(mix[i]), INT16_MAX) << i;
            // Well after the clicks the tunes pass as they are.
            if (i > at(second + 0.75)) {
                // Allows one percent and one step of rounding: a sum of 20000 may come out up to
                // 201 away.
                ASSERT_LE(std::abs(mix[i] - sum), std::abs(sum) / 100 + 1) << i;
            }
        }
    }
    EXPECT_GT(over, 0U);
    EXPECT_GT(mixer.LimitedSeconds(), 0);
}

} // namespace
