/*
 * Runs a boss fight from its announcement to the clearing of the stage. SummonBoss shows the text
 * and schedules the boss's entry, which activates the object and changes the camera's speed.
 * Contacts with player bullets then lower the health and the bar until Die hides the boss, shows
 * the victory text and warp zone, and schedules StartLoadNewStage. The steps find their scene
 * objects by name, and those they show or hide must have a Renderer.
 */
#include "game/bosses/Boss.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/gameplay/events/ClipEvents.h"
#include "game/gameplay/hero/Hero.h"
#include "game/gameplay/stage/StageBuilder.h"
#include "game/gameplay/stage/WorldScroller.h"

namespace {

const Registered<Boss> registered;

constexpr int BulletDamage = 5;
// A fixed step, not a share of the health: 80 hits use up a bar of scale 1, which at 5 damage each
// fits a health of 400.
constexpr float BarLossPerHit = 0.0125f;

void Show(Handle<Object> object, bool shown) {
    object->Require<Renderer>()->enabled = shown;
}

} // namespace

void Boss::Describe(TypeInfo<Boss>& type) {
    type.Field("availableTerrainType", &Boss::availableTerrainType);
    type.Field("bgMovingSpeed", &Boss::bgMovingSpeed);
    type.Field("health", &Boss::health);
    type.Field("TurretsOrder", &Boss::TurretsOrder);
    // CallAfter is given HideBossText, ShowBoss and StartLoadNewStage as strings, so a renamed
    // method must be changed there too.
    type.Operation("SummonBoss", &Boss::SummonBoss);
    type.Operation("HideBossText", &Boss::HideBossText);
    type.Operation("ShowBoss", &Boss::ShowBoss);
    type.Operation("AdjustCameraSpeedForBoss", &Boss::AdjustCameraSpeedForBoss);
    type.Operation("TurnOffDamageSprite", &Boss::TurnOffDamageSprite);
    type.Operation("StartLoadNewStage", &Boss::StartLoadNewStage);
}

void Boss::SummonBoss() {
    Show(Scenes::At("BossTime"), true);
    CallAfter("HideBossText", 1.5f);
    // Both delays count from now, so the boss appears 0.7 seconds after the text has gone.
    CallAfter("ShowBoss", 2.2f);
}

void Boss::HideBossText() {
    Show(Scenes::At("BossTime"), false);
}

void Boss::ShowBoss() {
    object->SetActive(true);
    StartRoutine(AdjustCameraSpeedForBoss());
}

Routine Boss::AdjustCameraSpeedForBoss() {
    co_await Hero::Instance()->MoveCameraSlowly(bgMovingSpeed);
}

void Boss::OnContactEnter(Collider& other) {
    if (other.object->tag != "PlayerBullet") return;
    // Tested before this hit is counted: from a health of 10, two hits bring it to 0 and the third
    // calls Die.
    if (health <= 0) return Die();

    health -= BulletDamage;
    other.object->SetActive(false);
    const Handle<Object> bar = object->At("HealthBar");
    bar->SetLocalScale(bar->LocalScale() - Vec3(BarLossPerHit, 0, 0));
    Show(object->At("BossHit"), true);
    StartRoutine(TurnOffDamageSprite());
}

Routine Boss::TurnOffDamageSprite() {
    // Keeps the hit sprite visible for a moment before it is hidden again.
    co_await Seconds(0.15f);
    Show(object->At("BossHit"), false);
}

void Boss::Die() {
    object->SetActive(false);
    const Handle<Object> camera = Camera::Main()->object;
    Show(camera->At("Splendid"), true);

    const Handle<Object> warpZone = Scenes::At("WarpZone");
    warpZone->Require<AnimatedTexture>()->enabled = true;
    // Brought to the camera's height and attached to it before the camera is moved below, so that
    // the warp zone is carried along.
    warpZone->SetPosition({warpZone->Position().x, camera->Position().y, warpZone->Position().z});
    warpZone->SetParent(camera);
    Show(warpZone, true);

    camera->SetPosition({0, 0, -30});
    // The boss's object is inactive by now, so this counts on a delayed call still reaching it.
    CallAfter("StartLoadNewStage", 1);
    WorldScroller::Instance()->bossTime = false;
}

void Boss::StartLoadNewStage() {
    Show(Camera::Main()->object->At("Splendid"), false);
    StageBuilder::Instance()->DestroyTerrains();
}
