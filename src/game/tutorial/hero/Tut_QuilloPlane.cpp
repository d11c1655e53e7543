/*
 * Sets up the tutorial's hero from stored records and leads his death into the comic scene. On
 * start the levels are read, or defaults are taken and saved, and each level then picks a value
 * from the tables in the header. The resulting state is static, so it outlives the hero object,
 * and a run that goes on from a cleared stage keeps it instead of reading the records again. After
 * death, time and screens are restored before the delayed change of scene.
 */
#include "game/tutorial/hero/Tut_QuilloPlane.h"

#include "engine/physics/Collider.h"
#include "game/audio/SoundManager.h"
#include "game/bosses/intro/DialogQuillo.h"
#include "game/menus/classic/MenuManager.h"
#include "game/tutorial/hero/Tut_PlaneManager.h"
#include "game/tutorial/stage/Tut_Interface.h"
#include "game/tutorial/stage/Tut_LevelGenerator.h"
#include "game/tutorial/stage/Tut_PopUpHandler.h"

namespace {

const Registered<Tut_QuilloPlane> registered;

constexpr int SecretWeaponDamage = 5000;

struct SavedLevel {
    int HeroState::*level;
    int UpgradeLevelsRecord::*saved;
};

using Saved = UpgradeLevelsRecord;
// Equip and SavePlaneState both walk this table, in opposite directions, so a level missing here
// would be neither loaded nor saved by them.
constexpr auto SavedLevels = std::to_array<SavedLevel>({
    {&HeroState::healthLvl, &Saved::health},
    {&HeroState::armorLvl, &Saved::armor},
    {&HeroState::mainGunLvl, &Saved::mainGun},
    {&HeroState::wingGunLvl, &Saved::wingGun},
    {&HeroState::sideGunLvl, &Saved::sideGun},
    {&HeroState::magnetLvl, &Saved::magnet},
    {&HeroState::shieldLvl, &Saved::shield},
    {&HeroState::doubleStarsLvl, &Saved::doubleStars},
    {&HeroState::laserLvl, &Saved::laser},
    {&HeroState::teslaLvl, &Saved::tesla},
    {&HeroState::bladesLvl, &Saved::blades},
    {&HeroState::bombLvl, &Saved::bomb},
});

// The levels must be set first, as they index the tables. Each table has entries for 0 to 10, and
// at() throws on anything else; armour level 3, for example, gives 650 as both the current and the
// starting value.
void TakeValuesFromTables(HeroState& hero) {
    using Tables = Tut_QuilloPlane;
    hero.health = hero.healthStart = Tables::healthValues.at(hero.healthLvl);
    hero.armor = hero.armorStart = Tables::armorValues.at(hero.armorLvl);
    hero.mainGunDamage = Tables::mainGunDamageValues.at(hero.mainGunLvl);
    hero.wingGunDamage = Tables::wingGunDamageValues.at(hero.wingGunLvl);
    hero.sideGunDamage = Tables::sideGunDamageValues.at(hero.sideGunLvl);
    hero.bombDamage = Tables::bombDamageValues.at(hero.bombLvl);
    hero.laserDamage = Tables::laserDamageValues.at(hero.laserLvl);
    hero.teslaDamage = Tables::teslaDamageValues.at(hero.teslaLvl);
    hero.bladesDamage = Tables::bladesDamageValues.at(hero.bladesLvl);
    hero.magnetDuration = Tables::magnetDurationValues.at(hero.magnetLvl);
    hero.shieldDuration = Tables::shieldDurationValues.at(hero.shieldLvl);
    hero.doubleStarsDuration = Tables::doubleStarsDurationValues.at(hero.doubleStarsLvl);
}

void Equip(HeroState& hero, const HeroRecords& records) {
    for (const auto& [level, saved] : SavedLevels) hero.*level = records.levels.*saved;
    hero.stars = records.state.stars;
    hero.highScore = records.state.highScore;
    hero.laserWeaponNumber = records.state.laser;
    hero.teslaWeaponNumber = records.state.tesla;
    hero.bladesWeaponNumber = records.state.blades;
    hero.bombWeaponNumber = records.state.bomb;
    TakeValuesFromTables(hero);
}

} // namespace

void Tut_QuilloPlane::Describe(TypeInfo<Tut_QuilloPlane>& type) {
    type.Inherit<Hero>();
    type.Static(state);
}

void Tut_QuilloPlane::OnStart() {
    InitializeComponents();
    state.collectableNumber = Random::Range(15, 26);
    if (HeroRecords::AreStored()) {
        Log::Info("Ima Key");
        InitialisePlaneState();
    } else {
        Log::Info("Nema Key");
        // The defaults are written at once, so that records exist from here on.
        Equip(state, MenuManager::DefaultRecords());
        SavePlaneState();
    }
    Tut_PlaneManager::Instance()->DetermineGunsAndArmorLevel();
    state.enemyLevelIndex = state.CalculateEnemyIndex();
    Log::Info("Health {}: {}, armour {}: {}, main gun {}: {}, wing gun {}: {}, side gun {}: {}", state.healthLvl,
              state.health, state.armorLvl, state.armor, state.mainGunLvl, state.mainGunDamage, state.wingGunLvl,
              state.wingGunDamage, state.sideGunLvl, state.sideGunDamage);
    InitializeBars();
    state.GenerateCollectableList();
}

void Tut_QuilloPlane::InitialisePlaneState() {
    // The static state already holds the run's stars, levels and remaining health, which reading
    // the records would overwrite.
    if (Tut_LevelGenerator::GoesOnFromClearedStage()) return;
    Equip(state, {HeroStateRecord::Read(), UpgradeLevelsRecord::Read()});
}

void Tut_QuilloPlane::SavePlaneState() {
    UpgradeLevelsRecord levels;
    for (const auto& [level, saved] : SavedLevels) levels.*saved = state.*level;
    levels.Write();
    state.SaveRecord();
}

void Tut_QuilloPlane::OnContactEnter(Collider& other) {
    const std::string& tag = other.object->tag;
    Log::Info("Contact with {}", tag);
    if (tag == "Star") Log::Info("A star is collected");
    // The damage of 5000 exceeds the highest health and armour in the tables together, 2000 +
    // 1000. A star is only logged above and still goes through HandleCollision.
    tag == "SecretWeapon" ? TakeDamage(SecretWeaponDamage) : HandleCollision(other);
}

void Tut_QuilloPlane::AfterDeath() {
    // Death may come during slow motion or with the weapon screen open, so both are undone before
    // the wait for the comic begins.
    Time::SetScale(1);
    Tut_Interface::Instance()->normalTime = true;
    Tut_PopUpHandler::Instance()->CloseScreens();
    SoundManager::Instance()->Stop_BossMusic();
    SoundManager::Instance()->Stop_BossPlaneMovement();
    StartRoutine(LoadComic());
}

Routine Tut_QuilloPlane::LoadComic() {
    co_await Seconds(5);
    DialogQuillo::quilloCanSpeak = true;
    Tut_PopUpHandler::Instance()->Leave("ComicScene");
}
