/*
 * Takes a stage to its boss and through the waves by setting state on shared singletons and
 * running the game until a condition holds. ReachBossIntro yields the boss's body, MeetBoss goes
 * on from there until parts are armed, and the wave functions work on that same body. The waits
 * for the boss go through Await, which fails after 30 seconds.
 */
#include "harness/BossFight.h"

#include "engine/physics/Collider.h"
#include "game/bosses/weapons/MainGunFireEvent.h"
#include "game/gameplay/hero/Hero.h"
#include "game/gameplay/hero/HeroController.h"
#include "game/gameplay/hud/PopUpHandler.h"
#include "game/gameplay/stage/LevelGenerator.h"
#include "game/gameplay/stage/WorldScroller.h"
#include "harness/Flight.h"

namespace harness {
namespace {

constexpr float RushSpeed = 150;

void Await(Game& game, const std::function<bool()>& condition, std::string_view what) {
    if (!game.RunUntil(condition, 30)) Fail("{} did not come", what);
}

} // namespace

Handle<BossBody> ReachBossIntro(Game& game, int stage, int level, std::string scene) {
    PopUpHandler::ResetGameState();
    LevelGenerator::currentStage = stage;
    // The level goes to all three kinds of boss, so it holds whichever one the stage brings.
    LevelGenerator::currentBossPlaneLevel = LevelGenerator::currentBossShipLevel =
        LevelGenerator::currentBossTankLevel = level;
    game.Open(std::move(scene));
    game.Run(1);
    ClearSkies();
    StartFlight(game);
    Hero::Instance()->invincible = true;

    // The scene's own speed is kept and put back once the intro begins, so only the way there is
    // rushed.
    const float usualSpeed = std::exchange(WorldScroller::Instance()->speed, RushSpeed);
    Await(
        game, [] { return HeroController::Instance()->bossTimePart; }, "the intro");
    WorldScroller::Instance()->speed = usualSpeed;
    return LevelGenerator::Instance()->currentBoss->Require<BossBody>();
}

Handle<BossBody> MeetBoss(Game& game, int stage, int level, std::string scene) {
    const Handle<BossBody> boss = ReachBossIntro(game, stage, level, std::move(scene));
    Await(
        game, [] { return !HeroController::Instance()->bossTimePart; }, "the boss");
    HeroController::Instance()->isShooting = false;
    Await(
        game, [&] { return !ArmedParts(*boss).empty(); }, "the first wave");
    return boss;
}

std::vector<Handle<BossPart>> ArmedParts(const BossBody& boss) {
    std::vector<Handle<BossPart>> parts = boss.object->GetAllInChildren<BossPart>();
    std::erase_if(parts, [](const Handle<BossPart>& part) { return !part->object->Require<Collider>()->IsRunning(); });
    return parts;
}

void ShootDownWave(Game& game, const BossBody& boss) {
    const auto anyArmed = [&] { return !ArmedParts(boss).empty(); };
    // The armed parts are listed anew on each pass, so those that arm late are hit too. Each takes
    // exactly its remaining health as damage. Once the boss's health is gone, the loop and the
    // last wait are both skipped.
    while (boss.currentWave > 0 && boss.health > 0) {
        Await(game, anyArmed, "the rest of the wave");
        for (const Handle<BossPart>& part : ArmedParts(boss)) part->TakeDamage(part->health);
    }
    if (boss.health > 0) Await(game, anyArmed, "the next wave");
}

void ReachMainGun(Game& game, const BossBody& boss) {
    ShootDownWave(game, boss);
    ShootDownWave(game, boss);
}

void ArmBossWith(const BossBody& boss, std::string_view weapon) {
    const Handle<MainGunFireEvent> gun = boss.object->GetInChildren<MainGunFireEvent>();
    // "2_Rockets" loads BossWeapon/PlaneUniqueWeapon2_Rockets. SetDamage follows once that weapon
    // is in place.
    gun->uniqueWeapon = Resources::Load(fmt::format("BossWeapon/PlaneUniqueWeapon{}", weapon));
    gun->object->Send("SetDamage");
}

} // namespace harness
