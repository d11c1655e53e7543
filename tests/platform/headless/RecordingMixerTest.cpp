#include <algorithm>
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

std::vector<std::int16_t> SamplesOf(const std::string& wav) {
    std::vector<std::int16_t> samples((wav.size() - headerSize) / sizeof(std::int16_t));
    std::memcpy(samples.data(), wav.data() + headerSize, samples.size() * sizeof(std::int16_t));
    return samples;
}

engine::AudioClip Baked(const std::string& name) {
    return {platform::BuildInfo::BakedFolder() + "/audio/" + name + ".wav"};
}

TEST(RecordingMixerTest, MixesAsTheDeviceDoesAndKeepsEachFolderApart) {
    const engine::AudioClip tune = Baked("music/menu-music"), click = Baked("sounds/button-click");
    const std::vector<std::int16_t> tuneSamples = SamplesOf(engine::ReadFile(tune.file));
    const std::vector<std::int16_t> clickSamples = SamplesOf(engine::ReadFile(click.file));
    const std::size_t clickLength = clickSamples.size();

    RecordingMixer mixer;
    const auto recorded = [&] { return SamplesOf(mixer.Wav()).size(); };
    mixer.Advance(0.5);
    const std::size_t start = recorded();
    // A dozen tunes at once go past full scale somewhere; a click at half volume loops two and a half times.
    constexpr int tunes = 12;
    for (int i = 0; i < tunes; ++i) mixer.Play(tune, 1, false);
    const RecordingMixer::Voice loop = mixer.Play(click, 0.5f, true);
    mixer.Advance(2.5 * static_cast<double>(clickLength) / 2 / RecordingMixer::rate);
    const std::size_t stop = recorded();
    mixer.Stop(loop);
    mixer.Advance(0.2);

    const std::vector<std::int16_t> mix = SamplesOf(mixer.Wav());
    const std::vector<std::int16_t> clicks = SamplesOf(mixer.Wav("sounds"));
    ASSERT_EQ(mix.size(), stop + 2 * RecordingMixer::rate / 5);
    ASSERT_EQ(clicks.size(), mix.size());
    std::int64_t clipped = 0;
    for (std::size_t i = 0; i < mix.size(); ++i) {
        const std::size_t played = i - start;
        const int tuneSample = i < start ? 0 : tuneSamples[played];
        const int clickSample = i < start || i >= stop ? 0 : clickSamples[played % clickLength] * 64 / 128;
        // Each voice is added in turn, cut off at full scale.
        int expected = 0;
        for (int voice = 0; voice < tunes; ++voice) expected = std::clamp(expected + tuneSample, INT16_MIN, INT16_MAX);
        expected = std::clamp(expected + clickSample, INT16_MIN, INT16_MAX);
        clipped += expected == INT16_MIN || expected == INT16_MAX;
        ASSERT_EQ(mix[i], expected) << i;
        ASSERT_EQ(clicks[i], clickSample) << i;
    }
    EXPECT_GT(clipped, 0);
    EXPECT_EQ(mixer.ClippedSamples(), clipped);
    EXPECT_DOUBLE_EQ(mixer.Cues().back().seconds, 0.5);
    EXPECT_EQ(mixer.Cues().back().file, click.file);
}

} // namespace
