/*
 * Checks how long an AudioSource counts as playing and which voices it holds in a mixer.
 * ListeningMixer stands in for the real one and maps each live voice to its volume, so an empty
 * map means that nothing was left sounding. The fixture is itself that mixer, and a test that
 * wants it hands it to the host; the first test does without.
 */
#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/services/Time.h"
#include "support/GameTest.h"

namespace {

/// Keeps the volume of each voice that has not been stopped.
struct ListeningMixer : Mixer {
    // Numbers are not reused, so a voice's number also tells how many times Play was called.
    Voice Play(const AudioClip&, float volume, bool) override {
        heard[++last] = volume;
        return last;
    }
    // Throws for a voice that has been stopped, so a source that holds on to an old one fails the
    // test.
    void SetVolume(Voice voice, float volume) override { heard.at(voice) = volume; }
    void Stop(Voice voice) override { heard.erase(voice); }

    std::map<Voice, float> heard;
    Voice last = NoVoice;
};

// The mixer comes first among the bases so that it is built before the game and outlives it, as
// sources may still stop their voices while the game is torn down.
class AudioSourceTest : protected ListeningMixer, public GameTest {
protected:
    Handle<AudioSource> Spawn(std::string_view fields) {
        return game.Spawn(fmt::format(R"(return {{ name = "s", AudioSource {{ {} }} }})", fields))->Get<AudioSource>();
    }
};

TEST_F(AudioSourceTest, PlaysForItsClipsLengthInRealTimeWithoutAMixer) {
    const auto once = Spawn(R"(clip = "sounds/helicopter-moving", playOnActivation = true)");
    const auto looping = Spawn(R"(clip = "sounds/helicopter-moving", playOnActivation = true, loop = true)");
    // With the time scale at 0, only real time can bring the clip to its end.
    Time::SetScale(0);
    game.Run(once->clip->seconds - 0.1f);
    EXPECT_TRUE(once->IsPlaying());
    game.Run(0.2f);
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_TRUE(looping->IsPlaying());
}

TEST_F(AudioSourceTest, HoldsOneVoiceAndLeavesNoneBehind) {
    game.host.Provide<Mixer>(*this);
    const auto source = Spawn(R"(clip = "sounds/goblin-tesla", loop = true, volume = 0.5)");
    source->Play();
    source->Play();
    // Voice 2 alone is left: the second Play stopped voice 1 before or after starting its own.
    EXPECT_EQ(heard, (std::map<Voice, float>{{2, 0.5f}}));
    // A volume above 1 reaches the mixer as 1.
    source->SetVolume(3);
    EXPECT_EQ(heard.at(2), 1);

    // Deactivating the object stops its voice, and Play does nothing while the object is inactive.
    source->object->SetActive(false);
    source->Play();
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(source->IsPlaying());

    source->object->SetActive(true);
    source->Play();
    EXPECT_EQ(heard.size(), 1U);
    source->object->DestroyNow();
    EXPECT_TRUE(heard.empty());
}

TEST_F(AudioSourceTest, AnUnknownClipIsAContentMistake) {
    // The clip is not set to play, so the error comes from spawning the source and not from its
    // first use.
    EXPECT_THROW(Spawn(R"(clip = "sounds/no-such")"), std::runtime_error);
}

} // namespace
