/*
 * Decodes baked clips from their wave files and measures their level, their endings and how their
 * loops join. Hear turns a clip into samples, and Peak, Roughness and Decibels reduce those to
 * numbers the tests can bound. One test covers the sources that the two players carry, one
 * compares the tunes with the effects, and one sums a fight's worth of sounds. The measures work
 * on the files' samples, so no playback is involved.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <set>
#include <span>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/Files.h"
#include "support/GameTest.h"

namespace {

constexpr std::size_t rate = 44100;

/// The clip's left channel, at a full scale of 1.
std::vector<float> Hear(const AudioClip& clip) {
    const std::string wav = ReadFile(clip.file);
    std::vector<float> left;
    // Samples begin 8 bytes after the start of the "data" tag: four for the tag, four for the
    // chunk's size. Stepping by 4 passes one frame of two 16-bit samples, of which the first is
    // the left one.
    for (std::size_t at = wav.find("data") + 8; at < wav.size(); at += 4) {
        // The low byte comes first. Only the high byte carries the sign, so the low one is masked
        // to undo the sign that a signed char would give it. Bytes 00 C0 make -64 * 256 + 0 =
        // -16384, which is -0.5.
        left.push_back(static_cast<float>(static_cast<std::int8_t>(wav[at + 1]) * 256 + (wav[at] & 0xff)) / 32768);
    }
    return left;
}

float Decibels(float ratio) {
    return 20 * std::log10(ratio);
}

// Needs at least one sample, as minmax has no answer for an empty range. The lowest is negated so
// that a deep trough counts as much as a high crest.
float Peak(std::span<const float> samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max(-lowest, highest);
}

/// The sharpest bend in the wave, which is where a click would be.
float Roughness(std::span<const float> samples) {
    float sharpest = 0;
    for (std::size_t i = 2; i < samples.size(); ++i) {
        // The second difference is 0 along a straight slope, however steep, and large at a sudden
        // step: 0, 0, 0.5 gives 0.5.
        sharpest = std::max(sharpest, std::abs(samples[i] - 2 * samples[i - 1] + samples[i - 2]));
    }
    return sharpest;
}

// Puts the loop's last fifth of a second (8820 samples) before its first, as a listener hears the
// wrap. The loop must be at least that long.
void ExpectSeamless(const std::vector<float>& loop) {
    constexpr std::size_t side = rate / 5;
    std::vector<float> joined(loop.end() - side, loop.end());
    joined.insert(joined.end(), loop.begin(), loop.begin() + side);
    const std::span<const float> around = joined;
    // These four samples, two from either side, hold just the two bends that span the seam. They
    // may be no sharper than the sharpest bend the sound has nearby on its own.
    EXPECT_LE(Roughness(around.subspan(side - 2, 4)),
              std::max(Roughness(around.first(side)), Roughness(around.last(side))));
    // A sixteenth of the peak is about 24 dB below it. Without this check a loop that fades to
    // silence would pass as seamless, yet leave a gap in each lap.
    EXPECT_GT(Peak(around.first(side)), Peak(loop) / 16) << "it dies away before the end";
    EXPECT_GT(Peak(around.last(side)), Peak(loop) / 16) << "it starts late";
}

using BakedSoundTest = GameTest;

TEST_F(BakedSoundTest, EverySourceHasAClipOfItsOwnThatEndsOrLoopsCleanly) {
    const auto players = game.Spawn(R"(local sound = require "sound"
        return { name = "Players", sound.player(), sound.comicPlayer() })");
    // Holds addresses, so two sources that share a clip count once and the total at the end falls
    // short.
    std::set<const AudioClip*> clips;
    for (const Handle<AudioSource>& source : players->GetAllInChildren<AudioSource>()) {
        SCOPED_TRACE(source->object->name);
        clips.insert(source->clip);
        const std::vector<float> samples = Hear(*source->clip);
        EXPECT_GT(Peak(samples), 0.04f);
        EXPECT_LT(Peak(samples), 0.5f);
        if (source->loop) {
            ExpectSeamless(samples);
        } else {
            // A sound that stops far from zero would end in a step, heard as a click.
            EXPECT_LT(std::abs(samples.back()), 0.001f);
        }
        // Comparing two truths checks both ways: a source named as music must loop and last 45
        // seconds or more, and one not so named must fail at least one of the two.
        EXPECT_EQ(source->clip->seconds >= 45 && source->loop, source->object->name.ends_with("Music"));
    }
    EXPECT_EQ(clips.size(), 56U + 7U);
}

TEST_F(BakedSoundTest, TheTunesAreEquallyLoudAndHitsBlastsAndPickUpsStandWellAboveThem) {
    float quietest = 1, loudest = 0, musicPeak = 0;
    for (const char* tune : {"music/menu-music", "music/gameplay-music", "music/boss-music", "music/comic-music"}) {
        const std::vector<float> samples = Hear(FindAudioClip(tune));
        // Root mean square follows the energy of the whole tune, where a peak would follow its one
        // loudest moment.
        const float rms = std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0f) /
                                    static_cast<float>(samples.size()));
        quietest = std::min(quietest, rms);
        loudest = std::max(loudest, rms);
        musicPeak = std::max(musicPeak, Peak(samples));
    }
    // One decibel is a ratio of about 1.12 between the loudest tune and the quietest.
    EXPECT_LT(Decibels(loudest / quietest), 1);
    for (const char* effect : {"enemy-hit", "boss-turret-hit", "player-hit", "collect-star", "collect-coin",
                               "collect-power-up", "enemy-plane-explode", "turret-explode", "tank-explode",
                               "ship-explode", "boss-turret-explosion", "quillo-plane-explode", "boss-explosion"}) {
        SCOPED_TRACE(effect);
        // Six decibels is about double: if the music peaks at 0.2, an effect has to reach about
        // 0.4.
        EXPECT_GE(Decibels(Peak(Hear(FindAudioClip(fmt::format("sounds/{}", effect)))) / musicPeak), 6);
    }
}

TEST_F(BakedSoundTest, ABusyFightDoesNotClip) {
    struct Repeat {
        const char* clip;
        float everySeconds;
    };
    std::vector<float> mix = Hear(FindAudioClip("music/boss-music"));
    // Cuts or pads the tune with silence to 20 seconds, which sets how long the fight lasts.
    mix.resize(20 * rate);
    // The uneven periods make the sounds drift against one another, so that many different
    // overlaps occur within the mix.
    for (const Repeat& repeat : {
             Repeat{"sounds/boss-plane-movement", 2},
             {"sounds/fire-bullet", 0.2f},
             {"sounds/boss-turret-hit", 0.21f},
             {"sounds/enemy-fire", 0.37f},
             {"sounds/collect-star", 0.23f},
             {"sounds/enemy-plane-explode", 0.83f},
             {"sounds/boss-main-gun-fire", 1.3f},
             {"sounds/player-hit", 2.9f},
             {"sounds/boss-turret-explosion", 4.3f},
             {"sounds/launch-laser", 7.1f},
             {"sounds/launch-bomb", 8.9f},
         }) {
        const std::vector<float> sound = Hear(FindAudioClip(repeat.clip));
        const auto period = static_cast<std::size_t>(repeat.everySeconds * rate);
        // A sound first starts one period in, then again at each multiple: 0.2 seconds is every
        // 8820 samples. One longer than its period is cut off by its next start instead of
        // overlapping itself.
        for (std::size_t i = period; i < mix.size(); ++i) {
            if (i % period < sound.size()) mix[i] += sound[i % period];
        }
    }
    EXPECT_LT(Peak(mix), 1);
}

} // namespace
