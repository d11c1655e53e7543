/*
 * Runs a boss fight from arrival to the clearing of the stage, while derived classes fill in the
 * virtual steps. OnStart scales the health, sizes the waves and fills the bar. On the way in the
 * camera's speed is eased and the clips are started; FireAway then arms the first wave, and the
 * later ones follow on request. DestroyBoss empties the bar and goes through Die to Fall, whose
 * HandBackAfter sets off a chain of delayed steps that ends with the removal of the boss and the
 * terrains. Those steps are called by name, so the strings must match the ones in Describe.
 */
#include "game/bosses/BossBody.h"

#include <array>

#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/bosses/BossRules.h"
#include "game/gameplay/hero/Hero.h"
#include "game/gameplay/hero/HeroController.h"
#include "game/gameplay/hud/StagePopUps.h"
#include "game/gameplay/stage/StageBuilder.h"
#include "game/gameplay/stage/WorldScroller.h"

namespace {

constexpr std::array<Color, 6> bossColors{{
    {1, 0.89f, 0},
    {0.86f, 0.85f, 0.78f},
    {0.87f, 0.12f, 0},
    {0.9f, 0.71f, 0.4f},
    {0.1f, 0.56f, 0.56f},
    {0.34f, 0.4f, 0.33f},
}};

constexpr float PauseBetweenWaves = 0.75f;
constexpr float QuietBeforeWarp = 4; // seconds from the fading of the explosion's sound to the warp zone
constexpr Vec3 WarpZoneOffset{0, 3.75f, 27};

} // namespace

void BossBody::Describe(TypeInfo<BossBody>& type) {
    type.Field("availableTerrainType", &BossBody::availableTerrainType);
    type.Field("bgMovingSpeed", &BossBody::bgMovingSpeed);
    type.Field("bossLevel", &BossBody::bossLevel);
    type.Field("TurretsLevel1", &BossBody::TurretsLevel1);
    type.Field("TurretsLevel2", &BossBody::TurretsLevel2);
    type.Field("TurretsLevel3", &BossBody::TurretsLevel3);
    type.Field("mainGunHealth", &BossBody::mainGunHealth);
    type.Field("factorX", &BossBody::factorX);
    type.Field("factorY", &BossBody::factorY);
    type.Operation("GetAvailableTerrainType", &BossBody::GetAvailableTerrainType);
    type.Operation("AdjustSpeed", &BossBody::AdjustSpeed);
    type.Operation("SetCameraOffsetY", &BossBody::SetCameraOffsetY);
    type.Operation("FireAway", &BossBody::FireAway);
    type.Operation("TurnOffDamageSprite", &BossBody::TurnOffDamageSprite);
    type.Operation("StopBossExplosion", &BossBody::StopBossExplosion);
    type.Operation("BossDestroyed", &BossBody::BossDestroyed);
    type.Operation("ResetCameraPosition", &BossBody::ResetCameraPosition);
    type.Operation("StartLoadNewStage", &BossBody::StartLoadNewStage);
}

void BossBody::OnStart() {
    // The upper bound is left out of the draw, so the index runs from 0 to 5 for the six colours.
    if (Stage() > LastDesignedStage) Tint(bossColors[Random::Range(0, static_cast<int>(bossColors.size()))]);
    // Must come before SetHealthBar, which divides by healthStart, and that is 0 until the health
    // has been scaled.
    ScaleHealth();

    camera = Camera::Main()->object;
    healthBar = Scenes::At("BossHealthBar")->Require<Image>();
    healthText = Scenes::At("BossHealthBar/HealthBarText")->Require<Text>();

    const WaveSizes waves = Waves();
    currentWave = turretsFirstWave = waves.first;
    turretsSecondWave = waves.second;
    turretsThirdWave = waves.third;
    leftWingCount = rightWingCount = waves.perWing;
    SetHealthBar();
}

// Works in place, so a second run would add the bonus again. With the default factors, a main gun
// of the hero at level 5 and stage 9, a part of 1000 becomes 1000 - 100 + 1300 = 2200, and the
// boss's main gun of 1000 becomes 1000 - 100 + 1950 = 2850. At stage 18 the part's bonus doubles
// to 2600.
void BossBody::ScaleHealth() {
    const HealthScaling scaling{factorX, factorY, Hero::Instance()->State().mainGunLvl, Stage()};
    health = mainGunHealth = scaling.MainGun(mainGunHealth);
    for (const PartKind& kind : PartKinds()) {
        *kind.health = scaling.Part(*kind.health);
        // Reads the value just written back through the pointer, so four parts of 2200 add 8800 to
        // the total.
        health += kind.count * *kind.health;
    }
    healthStart = health;
}

// Late, and so after the scroller that is earlier in the scene: the boss must not trail the view by a frame.
void BossBody::OnLateUpdate() {
    // The height is left alone until SetCameraOffsetY has run; SurfaceBoss clears the flag again
    // to leave its wreck behind.
    if (!bossCanMove) return;
    Vec3 position = object->Position();
    position.y = camera->Position().y + static_cast<float>(cameraOffsetY);
    object->SetPosition(position);
}

int BossBody::Stage() const {
    return StageBuilder::Instance()->Stage();
}

void BossBody::SetHealthBar() {
    healthText->text = fmt::format("HP: {}", health);
    // Without the casts, whole-number division would give 0 for anything below full health; 300 of
    // 1200 gives 0.25.
    healthBar->fillAmount = healthFillRate = static_cast<float>(health) / static_cast<float>(healthStart);
}

Handle<ClipPlayer> BossBody::Clips() const {
    return object->Child(0)->Require<ClipPlayer>();
}

void BossBody::Paint(Object& holder, std::initializer_list<std::string_view> paths, const Color& color) {
    for (const std::string_view path : paths) holder.At(path)->Require<SpriteRenderer>()->color = color;
}

// Hands this boss's terrain type to the stage builder; despite the name, nothing is returned.
void BossBody::GetAvailableTerrainType() const {
    StageBuilder::Instance()->currentBossAvailableTerrainType = availableTerrainType;
}

// The boss is positioned only after the easing to bgMovingSpeed has ended. The movement clip is
// queued, so it follows the first clip instead of cutting it short.
Routine BossBody::AdjustCameraSpeedForBoss() {
    co_await Seconds(1);
    // Should the hero crash meanwhile, his own easing takes this one's place and the arrival goes on.
    co_await Hero::Instance()->MoveCameraSlowly(bgMovingSpeed);
    StageBuilder::Instance()->object->Send("PositionBoss");
    Clips()->Play();
    Clips()->PlayQueued(MovementClip());
    StartMovementSound();
    HeroController::Instance()->EndBossArrival();
}

void BossBody::SetCameraOffsetY() {
    cameraOffsetY = StageBuilder::Instance()->currentBossCameraOffsetY;
    bossCanMove = true;
}

// A level outside 1 to 3 gets the third list. The array of pointers is temporary, but the
// reference returned is to a member, so it lasts as long as the boss.
const std::vector<Handle<Object>>& BossBody::Parts() const {
    return *ForLevel(std::array{&TurretsLevel1, &TurretsLevel2, &TurretsLevel3}, bossLevel);
}

// Goes entry by entry through the virtual ArmFirstWaveEntry, so that a derived class can change
// how this wave is armed.
void BossBody::FireAway() {
    if (!IsBossLevel(bossLevel)) return;
    for (int index = 0; index < turretsFirstWave; ++index) ArmFirstWaveEntry(index);
}

void BossBody::ArmFirstWaveEntry(int index) {
    Arm(index, 1);
}

// Outside levels 1 to 3 there is no pause and Arm does nothing, but currentWave is still renewed.
Routine BossBody::EnableSecondWaveCoroutine() {
    if (IsBossLevel(bossLevel)) co_await Seconds(PauseBetweenWaves);
    ArmSecondWave();
}

Routine BossBody::EnableThirdWaveCoroutine() {
    if (IsBossLevel(bossLevel)) co_await Seconds(PauseBetweenWaves);
    ArmThirdWave();
}

// With waves of 2, 3 and 1, the second wave is entries 2 to 4 and the third is entry 5.
void BossBody::ArmSecondWave() {
    Arm(turretsFirstWave, turretsSecondWave);
    currentWave = turretsSecondWave;
}

void BossBody::ArmThirdWave() {
    Arm(turretsFirstWave + turretsSecondWave, turretsThirdWave);
    currentWave = turretsThirdWave;
}

void BossBody::Arm(int first, int count) const {
    if (!IsBossLevel(bossLevel)) return;
    for (int index = first; index < first + count; ++index) {
        // Throws if the level's list is shorter than its waves add up to.
        Object& part = *Parts().at(index);
        part.Require<Collider>()->enabled = true;
        part.Send("FireAway");
    }
}

Routine BossBody::TurnOffDamageSprite() {
    co_await Seconds(0.15f);
    object->At("BossHit")->Require<Renderer>()->enabled = false;
}

void BossBody::DestroyBoss() {
    health = 0;
    SetHealthBar();
    StagePopUps::Instance()->bossDestroyed = true;
    Die();
}

void BossBody::Die() {
    // From here on no touch changes the speed of time, so slow motion must not be left running.
    HeroController::Instance()->ForceNormalTime();
    HeroController::Instance()->dontSlowTime = HeroController::SlowingBlockedForGood;
    StopMovementSound();
    SoundManager::Instance()->Stop_BossMusic();
    SoundManager::Instance()->Play_BossExplosion();
    Fall();
}

// The time must be at least QuietBeforeWarp, or the second delay is negative. With 11, the
// explosion's sound stops after 7 seconds and the warp zone appears after 11.
void BossBody::HandBackAfter(float seconds) {
    CallAfter("BossDestroyed", seconds);
    CallAfter("StopBossExplosion", seconds - QuietBeforeWarp);
}

void BossBody::StopBossExplosion() {
    SoundManager::Instance()->Stop_BossExplosion();
}

// The warp zone hangs on the camera, so its offset is measured from there. The view goes back half
// a second later, and the boss and the terrains go one second after that.
void BossBody::BossDestroyed() {
    StageBuilder::Instance()->warpZonePrefab->Instantiate(camera)->SetLocalPosition(WarpZoneOffset);
    CallAfter("ResetCameraPosition", 0.5f);
    CallAfter("StartLoadNewStage", 1.5f);
    WorldScroller::Instance()->bossTime = false;
}

void BossBody::ResetCameraPosition() {
    // The whole rig goes back with the camera, so that the hero is still seen flying through the warp zone.
    const Handle<WorldScroller> scroller = WorldScroller::Instance();
    const Handle<Object> holder = camera->Parent();
    // The holder's height has to be read before the next line sets it to 0; at a height of 30 the
    // scroller moves down by 30.
    scroller->object->Translate({0, -holder->Position().y, 0});
    holder->SetPosition({0, 0, holder->Position().z});
    scroller->speed = 0;
    StageBuilder::Instance()->StageClear();
}

void BossBody::StartLoadNewStage() {
    object->Destroy();
    StageBuilder::Instance()->DestroyTerrains();
}
