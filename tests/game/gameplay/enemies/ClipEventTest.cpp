/*
 * Sets off the handlers behind animation events, by a direct call, by a message to an object or
 * from a playing clip, and looks at what they leave behind. The logo tests work on static state,
 * namely the sound switch, the checkpoint flag and the stored tutorial entry, and set it before
 * they call. The other tests spawn a small tree of objects and run the game until the effect
 * shows.
 */
#include "EnemyFixture.h"
#include "engine/render/Renderer.h"
#include "game/gameplay/events/LogoGlow.h"

namespace {

using ClipEventTest = EnemyFixture;

TEST_F(ClipEventTest, TheLogoSilencesEffectsUntilTheDoorOpensButNeverUnmutesThePlayersChoice) {
    SoundManager::soundOn = 0;
    LogoGlow::Glow();
    LogoGlow::OpenDoor();
    EXPECT_EQ(SoundManager::soundOn, 0);

    SoundManager::soundOn = 1;
    LogoGlow::Glow();
    EXPECT_EQ(SoundManager::soundOn, 0);
    LogoGlow::OpenDoor();
    EXPECT_EQ(SoundManager::soundOn, 1);
}

TEST_F(ClipEventTest, CloudsAreHeardAtACheckpointOrByANewPlayer) {
    const auto heard = [](bool checkpoint) {
        LevelGenerator::checkpoint = checkpoint;
        // Stopped first, so that IsPlaying tells of this call and not of an earlier one.
        SoundManager::Instance()->Stop_CloudsPassing();
        LogoGlow::Clouds();
        return SoundManager::Instance()->cloudsPassing->IsPlaying();
    };
    Store::Erase("TutorialCompleted");
    EXPECT_TRUE(heard(false));
    Store::SetInt("TutorialCompleted", 1);
    EXPECT_FALSE(heard(false));
    EXPECT_TRUE(heard(true));
}

TEST_F(ClipEventTest, AGunSkipsABulletInFlightAndMovesOn) {
    const Handle<Object> mount = game.Spawn(R"(
        local bullet = { name = "Shot", EnemyBullet { speed = 1, enemyPosition = { 3, 4 } } }
        return { name = "Mount", { name = "Gun", FireEvent {} }, { name = "BulletPool", bullet, bullet } })");
    const auto fire = [&] {
        mount->At("Gun")->Send("BossGunFireBullet");
        game.Step();
        return BulletsInFlight();
    };
    EXPECT_EQ(fire(), 1);
    EXPECT_EQ(Vec2(mount->At("BulletPool/Shot")->Position()), Vec2(3, 4));
    EXPECT_EQ(fire(), 2);
    // Bullet 1 is free again while bullet 0 still flies. The next shot falls on bullet 0, so
    // nothing is fired and the count stays at 1, but the gun moves on and the shot after it takes
    // bullet 1.
    mount->At("BulletPool")->Child(1)->Send("ResetBullet");
    EXPECT_EQ(fire(), 1);
    EXPECT_EQ(fire(), 2);
}

TEST_F(ClipEventTest, SelfActingComponentsScrollAPictureAndClearAwayWhatLeftTheView) {
    const Handle<Object> holder = game.Spawn(R"(return { name = "Holder",
        { name = "Shot", SpriteRenderer { sprite = "enemies/shot" }, AnimatedTexture {}, AutoDestroy {} } })");
    game.Run(2);
    EXPECT_NEAR(holder->GetInChildren<Renderer>()->GetMaterial().mainTextureOffset.y, Time::Now() / 2, 0.01);
    // Far below a camera at y = 0. AutoDestroy sits on the child, yet the holder goes too, between
    // 0.9 and 1.1 s later.
    holder->SetPosition({0, -50, 0});
    game.Run(0.9f);
    EXPECT_TRUE(holder);
    game.Run(0.2f);
    EXPECT_FALSE(holder);
}

TEST_F(ClipEventTest, AClipSwitchesItsObjectOrItsParentOff) {
    for (const std::string_view event : {"DisableObject", "DisableParentObject"}) {
        const Handle<Object> holder = game.Spawn(fmt::format(R"(return {{ name = "Holder", {{ name = "Puff",
            AnimEvents {{}}, ClipPlayer {{ autoplay = true, clips = {{ Fade = {{ events = {{ {{ 0.1, "{}" }} }} }} }} }} }} }})",
                                                             event));
        game.Run(0.2f);
        EXPECT_FALSE(holder->Child(0)->IsActive());
        // Puff counts as inactive in both rounds, so it is the holder that tells the two events
        // apart.
        EXPECT_EQ(holder->IsActive(), event == "DisableObject");
    }
}

} // namespace
