/*
 * Fits the shared hero controller to a stage: it loads the guns' bullet pools, runs skills and
 * super weapons, and routes the back key and boss-time touches to the pop-ups. Gun levels and the
 * chosen bullet come from QuilloPlane's static state, so that must be filled in before the guns
 * are loaded. A weapon comes in through the SkillUsed event, which restores normal time and then
 * calls StartSkill. The skill reports its end through a callback, which clears the active weapon,
 * skill and aura.
 */
#include "game/gameplay/hero/PlaneManager.h"

#include "engine/scene/Layers.h"
#include "engine/services/Input.h"
#include "engine/ui/EventSystem.h"
#include "game/audio/SoundManager.h"
#include "game/gameplay/hero/QuilloPlane.h"
#include "game/gameplay/hud/PopUpHandler.h"
#include "game/gameplay/skills/SkillBase.h"
#include "game/gameplay/stage/LevelGenerator.h"
#include "game/progress/HeroRecords.h"
#include "game/progress/SkillManager.h"

namespace {

const Registered<PlaneManager> registered;

/// By id, from the first skill's.
constexpr std::array AuraOfSkill{3, 1, 0, 1, 2, 5, 0, 4, 5, 3, 5, 2, 0, 2, 4};

// The order matters: DetermineGunsAndArmorLevel picks the pools by index, and AllPools gives the
// first one its extra level 0.
constexpr std::array Pools{"BulletPool", "WingBulletPool", "SideBulletPool"}; // of the main, wing and side guns

/// The standard bullet has a pool for each level; the others look the same at all of them.
std::string PoolPath(std::string_view pool, int level, int bullet = QuilloPlane::selectedBullet) {
    // The standard wing gun at level 3 gives "Bullets/WingBulletPool3". Any other bullet puts its
    // id in the folder and ignores the level.
    return bullet == QuilloPlane::mainGunId ? fmt::format("Bullets/{}{}", pool, level)
                                            : fmt::format("Bullets/{}/{}", bullet, pool);
}

/// Every pool that a plane may fly with. The main gun has a level 0, while the others are missing until bought.
std::vector<std::string> AllPools() {
    std::vector<std::string> paths;
    for (const std::string_view pool : Pools) {
        // The comparison is between string views, so it goes by text, not by address.
        for (int level = pool == Pools[0] ? 0 : 1; level <= UpgradeLevelsRecord::MaxLevel; ++level) {
            paths.push_back(PoolPath(pool, level, QuilloPlane::mainGunId));
        }
        // The level passed here is a dummy, as the path of a special bullet doesn't contain it.
        for (int bullet = UpgradeDefinition::FirstBulletId; bullet < UpgradeDefinition::FirstSkillId; ++bullet) {
            paths.push_back(PoolPath(pool, 0, bullet));
        }
    }
    return paths;
}

} // namespace

void PlaneManager::Describe(TypeInfo<PlaneManager>& type) {
    type.Inherit<HeroController>();
    type.Templates([](const PlaneManager&) { return AllPools(); });
    type.Field("skills", &PlaneManager::skills);
    type.Field("auras", &PlaneManager::auras);
    type.Static(controlType, pressedAndHold);
}

void PlaneManager::OnCreate() {
    planeChild = object->Child(0)->At("Ship");
    SkillManager::Instance()->SkillUsed.AddListener(*this, [this](const UpgradeDefinition& def) {
        // Time goes back to normal before the skill starts, so the weapon doesn't begin in slow
        // motion.
        NormalTimeAfterWeaponUse();
        StartSkill(def);
    });
}

void PlaneManager::DetermineGunsAndArmorLevel() {
    const HeroState& hero = QuilloPlane::state;
    mainGun.Load(PoolPath(Pools[0], hero.mainGunLvl), hero.mainGunLvl);
    // A level of 0 means the gun isn't bought. AllPools lists no standard wing or side pool for
    // that level, so nothing is loaded.
    if (hero.wingGunLvl > 0) wingGun.Load(PoolPath(Pools[1], hero.wingGunLvl), hero.wingGunLvl);
    if (hero.sideGunLvl > 0) sideGun.Load(PoolPath(Pools[2], hero.sideGunLvl), 0);
}

void PlaneManager::HandleInput() {
    if (Input::BackReleased()) HandleBackKey();
    HeroController::HandleInput();
}

// Takes one step back from the pop-up now open, as told by popupType, so each pop-up has to set
// that value when it opens and closes. The key does nothing during the boss part or once the boss
// is destroyed.
void PlaneManager::HandleBackKey() {
    PopUpHandler& popUps = *PopUpHandler::Instance();
    if (bossTimePart || popUps.bossDestroyed) return;
    switch (PopUpHandler::popupType) {
        case Popup::Playing:
            // StartSkill moves dontSlowTime off SlowingAllowed, so the key doesn't pause normal
            // play while a weapon holds it there.
            if (dontSlowTime == SlowingAllowed) popUps.ShowPauseScreen();
            break;
        case Popup::SlowMotion: popUps.ShowPauseScreen(); break;
        case Popup::Pause: popUps.ResumeGameFromPause(); break;
        case Popup::KeepPlaying: popUps.ShowGameOverScreen(); break;
        case Popup::GameOver: popUps.LoadMainScene(); break;
        case Popup::Confirmation: popUps.CloseConfirmationMessagePopup(); break;
        case Popup::NoVideo: popUps.CloseNoVideoAvailablePopUp(); break;
    }
}

void PlaneManager::TouchDown() {
    // From the first touch on, PopUpHandler may open the pause screen when the application is sent
    // to the background.
    PopUpHandler::isGameStarted = true;
    HeroController::TouchDown();
}

void PlaneManager::TouchDownInBossTime() {
    PopUpHandler::Instance()->SpeedUpDialog();
}

void PlaneManager::TouchUpInBossTime() {
    PopUpHandler::Instance()->NormalDialog();
}

void PlaneManager::EndBossArrival() {
    HeroController::EndBossArrival();
    // A finger still down when the arrival ends has hurried the dialogue and cleared gameActive.
    // This undoes both without waiting for the touch to end.
    PopUpHandler::Instance()->NormalDialog();
}

void PlaneManager::TapStartCircle() {
    if (menuIsActive) return;
    Time::SetScale(1);
    // Interface::StartsByItself reads this flag: once it is cleared, stages after the first may
    // start without a tap.
    LevelGenerator::checkpoint = false;
    HeroController::TapStartCircle();
}

void PlaneManager::StartPlaying() {
    ResetCoordinates();
    SoundManager::Instance()->Play_GameplayMusic();
    HeroController::StartPlaying();
}

std::string PlaneManager::RaycastFunction(Vec2 screenPoint) const {
    std::string name = HeroController::RaycastFunction(screenPoint);
    if (!name.empty()) Log::Info("Touched {}", name);
    return name;
}

std::vector<Handle<Object>> PlaneManager::GetEventSystemRaycastResults() {
    return EventSystem::RaycastAll(Input::TouchPosition());
}

bool PlaneManager::IsPointerOverUIElement() const {
    const auto hits = GetEventSystemRaycastResults();
    const auto found = std::ranges::find(hits, Layers::Index("UI"), [](const auto& hit) { return hit->layer; });
    if (found != hits.end()) Log::Info("Touched {}", (*found)->name);
    return found != hits.end();
}

void PlaneManager::ShowPlane(bool shown) {
    if (!shown) Log::Info("Hiding {}", planeChild->Path());
    HeroController::ShowPlane(shown);
}

void PlaneManager::OnRevived() {
    menuIsActive = false;
    ResetCoordinates();
}

void PlaneManager::ForceGameActive() {
    gameActive = normalTime = true;
    menuIsActive = false;
}

// Ends the running weapon, blocks slow motion and the guns, then branches. The four super weapons
// return from the switch, while a skill goes on to set the aura, the active skill and its
// callback.
void PlaneManager::StartSkill(const UpgradeDefinition& def) {
    if (!def.IsSuperWeapon() && !def.IsSkill()) return;
    // This has to come before the new weapon is set up: OnEndSkill can turn the guns back on and
    // clears activeWeapon and activeSkill, which would wipe out the new values.
    EndActiveWeapon();
    // A value other than SlowingAllowed is left as it is.
    if (dontSlowTime == SlowingAllowed) dontSlowTime = SlowingBlocked;
    isShooting = false;
    switch (def.Id) {
        case QuilloPlane::bladesId: return StartBlades();
        case QuilloPlane::bombId: return StartBomb();
        case QuilloPlane::laserId: return StartLaser();
        case QuilloPlane::teslaId: return StartTesla();
        default: break;
    }
    // Skill ids are turned into indexes from 0, shared by the skills and AuraOfSkill. Index 1 and
    // index 3 both light aura 1, so auras needs at least six entries, 0 to 5. An id beyond the
    // table's fifteen entries makes at() throw.
    const int index = def.Id - UpgradeDefinition::FirstSkillId;
    Log::Info("{}", def.Id);
    activeAura = auras.at(AuraOfSkill.at(index));
    activeAura->SetActive(true);
    activeSkill = skills.at(index);
    activeWeapon = activeSkill->object;
    activeSkill->StartSkill([this] { OnEndSkill(); });
}

void PlaneManager::EndActiveWeapon() {
    // A super weapon started by StartSkill doesn't set activeSkill, so its ending is left to the
    // base class.
    if (activeSkill) activeSkill->EndSkill();
    HeroController::EndActiveWeapon();
}

// Runs as the callback given to a skill by StartSkill, which has set activeAura by then, so the
// aura isn't checked here.
void PlaneManager::OnEndSkill() {
    if (ShootsAfterWeapon()) isShooting = true;
    activeWeapon = nullptr;
    CanSlowTime();
    activeSkill = nullptr;
    activeAura->SetActive(false);
}

void PlaneManager::EndSkillInstant() const {
    Log::Info("END ");
    if (activeSkill) activeSkill->EndSkillInstant();
}

Routine PlaneManager::EndSkillCoroutine() {
    if (ShootsAfterWeapon()) isShooting = true;
    co_await Seconds(0.25f);
    activeWeapon = nullptr;
    CanSlowTime();
    // No skill may have run yet in this stage, for instance when a super weapon ends first, so the
    // aura can be null.
    if (activeAura) activeAura->SetActive(false);
}
