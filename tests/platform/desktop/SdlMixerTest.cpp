/*
 * Has SDL's disk driver write what the device would play to a raw file, then searches that file
 * for the exact bytes of the baked sounds. The driver is chosen through environment variables,
 * which must be set before the mixer is made. The mixer plays in its own time, so the tests poll
 * the recording for up to about 30 seconds.
 */
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>

#include "bake/Workshop.h"
#include "engine/audio/AudioClip.h"
#include "platform/BuildInfo.h"
#include "platform/desktop/SdlMixer.h"

namespace {

using namespace std::chrono_literals;
using platform::SdlMixer;

class SdlMixerTest : public testing::Test {
protected:
    // The environment belongs to the whole process, so the driver would otherwise carry over into
    // later tests.
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }

    const engine::AudioClip click{platform::BuildInfo::BakedFolder() + "/audio/sounds/button-click.wav"};
};

TEST_F(SdlMixerTest, ALoopReachesTheDeviceSampleForSampleWithNoGap) {
    const bake::Workshop folder;
    const bake::Path recording = folder / "device.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    const std::string wav = bake::ReadFile(click.file);
    // Skips the chunk's four-letter tag and its four-byte size.
    const std::string samples = wav.substr(wav.find("data") + 8);
    // Two passes back to back: a single extra or missing byte at the seam would break the match.
    const auto heardTwice = [&] { return bake::ReadFile(recording).find(samples + samples) != std::string::npos; };

    SdlMixer mixer;
    const SdlMixer::Voice stale = mixer.Play(click, 0, true);
    mixer.Stop(stale);
    mixer.Play(click, 1, true);
    mixer.Stop(stale); // its channel has a new voice by now, which must play on
    for (int tries = 0; tries < 600 && !heardTwice(); ++tries) std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(heardTwice());
}

TEST_F(SdlMixerTest, ATuneGoesOnUnchangedOnceWhatItPlayedIsGivenBack) {
    const bake::Workshop folder;
    const bake::Path recording = folder / "device.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    const engine::AudioClip tune{platform::BuildInfo::BakedFolder() + "/audio/music/menu-music.wav"};
    const std::string wav = bake::ReadFile(tune.file);
    // One and a half seconds at 4 bytes a frame: 44100 * 4 * 3 / 2 = 264600 bytes.
    const std::string firstSeconds = wav.substr(wav.find("data") + 8, 44100 * 4 * 3 / 2);
    const auto heard = [&] { return bake::ReadFile(recording).find(firstSeconds) != std::string::npos; };

    SdlMixer mixer;
    mixer.Play(tune, 1, false);
    for (int tries = 0; tries < 600 && !heard(); ++tries) std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(heard());
}

TEST_F(SdlMixerTest, IsSilentWithoutADevice) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    SdlMixer mixer;
    EXPECT_EQ(mixer.Play(click, 1, false), SdlMixer::NoVoice);
}

} // namespace
