/*
 * Emitters written in Lua are spawned into a game whose clock the tests move by steps or seconds,
 * and their live particles are then counted, placed or found gone. A handle turns empty once its
 * object is destroyed, which is how a finished effect shows.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/services/Random.h"
#include "support/GameTest.h"

namespace engine {
namespace {

class ParticleSystemTest : public GameTest {
protected:
    Handle<ParticleSystem> Emitter(std::string_view fields) {
        const auto source =
            fmt::format(R"(return {{ name = "Emitter", ParticleSystem {{ sprites = {{ "fx/dot" }}, {} }} }})", fields);
        return game.Spawn(source)->Get<ParticleSystem>();
    }
};

TEST_F(ParticleSystemTest, ALoopKeepsItsRateUntilStoppedAndFreezesWithTime) {
    const auto system = Emitter("loop = true, rate = 20, startLifetime = 0.5");
    game.Run(3);
    // 20 a second, each living 0.5 seconds, makes 10 alive at a time.
    EXPECT_NEAR(system->particles.size(), 10, 1);
    system->Stop();
    // Particles still alive keep the system playing after Stop, and at a scale of 0 they do not
    // age.
    Time::SetScale(0);
    game.Run(1);
    EXPECT_TRUE(system->IsPlaying());
    Time::SetScale(1);
    game.Run(0.6f);
    EXPECT_FALSE(system->IsPlaying());
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStayBehindAndCanBeSteered) {
    const auto system = Emitter("burst = 1, worldSpace = true, startLifetime = 5");
    // Moved before the first step, so the burst is born at x = 10 and has to stay there.
    system->object->SetPosition({10, 0, 0});
    game.Step();
    system->object->SetPosition({-10, 0, 0});
    ASSERT_EQ(system->particles.size(), 1U);
    system->particles[0].velocity = {0, 3};
    game.Run(1);
    EXPECT_LT(glm::distance(system->Bounds().Center(), Vec2(10, 3)), 0.01f);
}

TEST_F(ParticleSystemTest, AnExplosionWaitsForPlayOutlivesItsFirstLayerAndLeavesTheRulesRandomAlone) {
    const auto blast = game.Spawn(R"(return require("fx").explosion { playOnAwake = false, destroyWhenDone = true })");
    Random::Seed(7);
    game.Run(2);
    ASSERT_TRUE(blast);
    blast->Get<ParticleSystem>()->Play();
    game.Run(0.5f);
    ASSERT_TRUE(blast);
    EXPECT_TRUE(blast->Get<ParticleSystem>()->particles.empty());
    game.Run(0.6f);
    EXPECT_FALSE(blast);
    // Still the first number that the seed 7 gives, so the blast drew none.
    EXPECT_EQ(Random::Range(0, 1'000'000), RandomStream(7).Range(0, 1'000'000));
}

} // namespace
} // namespace engine
