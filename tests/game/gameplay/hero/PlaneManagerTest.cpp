/*
 * Flies the hero's plane with simulated touches and frames, and checks how it steers, fires and
 * bends time. Each test reaches a scene through the fixture's TakeOff or Open, or through
 * game.Open, then alternates input with game.Run or game.Step so the game can react before
 * anything is read. Static choices such as the stage or the selected ship are set before the scene
 * opens, because opening is when they are expected to take effect.
 */
#include "game/gameplay/hero/Bullet.h"
#include "game/gameplay/hud/Interface.h"
#include "game/progress/skins/ShipSelector.h"
#include "support/FlightTest.h"

namespace {

class PlaneManagerTest : public FlightTest {
protected:
    /// How many bullets a gun launches in some seconds.
    int ShotsOf(const Gun& gun, float seconds) {
        // The list is taken once, so a bullet added to the pool during the measurement would not
        // be counted.
        const auto bullets = gun.bulletPool->GetAllInChildren<PooledBullet>();
        int shots = 0;
        for (float time = 0; time < seconds; time += harness::Game::FrameTime) {
            // A launch is a bullet that was available before the frame and is not after it.
            // Comparing frame by frame counts a bullet again when it returns and is fired anew.
            std::vector<Handle<PooledBullet>> parked;
            std::ranges::copy_if(bullets, std::back_inserter(parked), &PooledBullet::available);
            game.Step();
            shots += static_cast<int>(std::ranges::count(parked, false, &PooledBullet::available));
        }
        return shots;
    }
};

TEST_F(PlaneManagerTest, ThePlaneFollowsTheFingerBanksAndStaysInBounds) {
    TakeOff();
    game.MoveTo({430, 640});
    // Angles read from 0 to 360 here, so a bank of 35 degrees the other way appears as 325.
    EXPECT_NEAR(EulerAngles(Plane()->object->Rotation()).y, 360 - 35, 0.1f);
    game.MoveTo({700, 640});
    game.Run(2);
    EXPECT_NEAR(Place().y, 4.75f, 0.6f);
    EXPECT_GT(Camera::Main()->object->Position().x, 3);

    game.MoveTo({5000, 5000});
    game.Run(2);
    // The sideways limit is 17 - 4 * 9 / 16 = 14.75, while the view itself may reach 17.
    EXPECT_NEAR(Place().x, 17 - 4 * 9.0f / 16, 0.01f);
    EXPECT_LE(Plane()->object->Position().y, Scenes::At("BoundUpLeft")->Position().y);
    EXPECT_NEAR(Camera::Main()->ViewRect().Max().x, 17, 0.01f);
}

TEST_F(PlaneManagerTest, ThePauseScreenSwitchesToRelativeDragForThisRunOnly) {
    TakeOff();
    game.Back();
    game.Release();
    game.Run(0.5f);
    game.Tap(Controller()->guiCamera->WorldToScreenPoint(Scenes::At("ControlsType2")->Position()));
    EXPECT_EQ(Scenes::At("ControlsSelection")->LocalPosition().x, 0.25f);
    harness::TapWidget(game, "ResumeButton");

    game.Press({100, 500});
    game.Run(0.3f);
    // Read after the press has had time to act, so that only the drag that follows is measured.
    const Vec2 before = Place();
    game.MoveTo({228, 628});
    // The finger moves 128 pixels along both axes, which must shift the plane by 0.97 * 4.5 =
    // 4.365 units across and 4.5 up, wherever the finger itself is.
    EXPECT_NEAR(Place().x - before.x, 0.97f * 4.5f, 0.01f);
    EXPECT_NEAR(Place().y - before.y, 4.5f, 0.01f);
    EXPECT_FALSE(Store::Has("ControlType"));
}

TEST_F(PlaneManagerTest, EachGunFiresAtItsLevelsRateFromAPoolThatNeverRunsDry) {
    TakeOff();
    // Without upgrades these two guns have no pool, and ShotsOf reads the pool, so only the main
    // gun can be measured here.
    EXPECT_FALSE(Controller()->wingGun.bulletPool || Controller()->sideGun.bulletPool);
    EXPECT_NEAR(ShotsOf(Controller()->mainGun, 9), 20, 1);
    game.Release();

    harness::SetUpgradeLevels(10);
    TakeOff();
    game.MoveTo({0, 0}); // the longest way for every bullet
    game.Run(2);
    // Counted once the guns have fired for two seconds. An equal count at the end shows that the
    // pools met the demand without leaving extra objects behind.
    const int objects = Object::LiveCount();
    // Twenty shots in 4 seconds is one every 0.2 s, against one every 0.45 s for the same gun
    // without upgrades.
    EXPECT_NEAR(ShotsOf(Controller()->mainGun, 4), 20, 1);
    EXPECT_NEAR(ShotsOf(Controller()->wingGun, 4), 20, 1);
    EXPECT_NEAR(ShotsOf(Controller()->sideGun, 9), 20, 1);
    EXPECT_EQ(Object::LiveCount(), objects);
}

TEST_F(PlaneManagerTest, AShotThatHitIsWholeAgainWhenItsBulletComesBack) {
    TakeOff();
    const Handle<Object> shot = Controller()->mainGun.bulletPool->At("Bullet/Left/Bullet_L");
    // Switching off one part of the bullet stands in for a hit. Four seconds leave time for the
    // bullet to return and be launched again.
    shot->SetActive(false);
    game.Run(4);
    EXPECT_TRUE(shot->IsActive());
}

TEST_F(PlaneManagerTest, HeFliesTheChosenSkin) {
    ShipSelector::selectedShip = 3;
    Open();
    EXPECT_TRUE(Scenes::At("Skin3")->IsActive());
    EXPECT_FALSE(Scenes::At("Skin0")->IsActive());
}

TEST_F(PlaneManagerTest, LiftingTheFingerSlowsTimeUntilThePlayfieldIsTouched) {
    Store::SetInt("CURRENT_DIAMOND", 7);
    Store::SetInt("CURRENT_COIN", 500);
    Open();
    game.Tap(harness::StartCirclePoint());
    EXPECT_EQ(Time::Scale(), 1) << "not just after the start";

    game.Run(1);
    // The same tap that left time alone right after the start slows it to a tenth once a second
    // has gone by.
    game.Tap(Playfield);
    game.Run(0.5f);
    EXPECT_EQ(Time::Scale(), 0.1f);
    EXPECT_TRUE(Scenes::At("BlackBackgroundPause")->IsActive());
    EXPECT_EQ(Wallet()->Diamond(), 7);

    game.Press(harness::PointOn("PauseButton"));
    game.Run(0.5f);
    EXPECT_EQ(Time::Scale(), 0.1f) << "a finger on a button does not end it";
    // The finger is never lifted: sliding from the button onto the playfield is enough to resume.
    game.MoveTo(Playfield);
    EXPECT_TRUE(TouchFlies());
    EXPECT_FALSE(Scenes::At("BlackBackgroundPause")->IsActive());
}

TEST_F(PlaneManagerTest, OnlyAStageThatFollowsAClearedOneStartsByItself) {
    // Stage 2 starts by itself only with the checkpoint flag off; stage 1, or stage 2 with the
    // flag on, waits for the start circle.
    for (const auto& [stage, checkpoint, starts] : {std::tuple{1, false, false}, {2, true, false}, {2, false, true}}) {
        LevelGenerator::currentStage = stage;
        LevelGenerator::checkpoint = checkpoint;
        game.Open("Woods");
        game.Run(1.6f);
        EXPECT_EQ(GameManager::canMove, starts);
        EXPECT_EQ(Scenes::At("StartCircleHolder")->IsActive(), !starts);
        EXPECT_TRUE(Scenes::At("HealthBarText")->IsActive() && harness::CanTap("PauseButton"));
    }
}

TEST_F(PlaneManagerTest, TheTimeControlTogglesBackToTheSpeedItStoppedAndSlidesIntoSlowMotion) {
    TakeOff();
    const Handle<Interface> time = Interface::Instance();
    // The first round pauses at full speed. The release at its end brings on slow motion, so the
    // second round must return to 0.1 and not to 1.
    for (const float speed : {1.0f, 0.1f}) {
        time->PauseGame();
        EXPECT_EQ(Time::Scale(), 0);
        time->PauseGame();
        EXPECT_EQ(Time::Scale(), speed);
        game.Release();
        game.Run(0.5f);
    }

    Time::SetScale(1);
    const RoutineHandle slide = time->StartRoutine(time->SlowTime());
    // The handle turns false when the routine has ended.
    EXPECT_TRUE(game.RunUntil([&] { return !slide; }));
    EXPECT_NEAR(Time::Scale(), 0.105f, 0.005f);
}

TEST_F(PlaneManagerTest, TheEndOfABossArrivalGivesNothingBackToADeadHero) {
    TakeOff();
    Controller()->BeginBossArrival();
    Crash();
    // A touch, the return to normal time and the end of the arrival could each hand control back,
    // so all three are tried after the crash.
    game.Tap(Playfield);
    Controller()->ForceNormalTime();
    Controller()->EndBossArrival();
    game.Run(0.5f);
    EXPECT_FALSE(Controller()->gameActive || Controller()->isShooting);
    EXPECT_EQ(PopUpHandler::popupType, Popup::KeepPlaying);
}

} // namespace
