/*
 * Runs the tutorial's pop-ups and its weapon shop, where stars buy weapons and stocked weapons are
 * fired. One table describes the four wares and a parallel array of stalls holds their widgets,
 * both indexed by Weapon. Stock and stars live in the hero's static state; Buy and Use change them
 * there and then redraw the widgets from them. While a lesson is Forced, ResumeGame does nothing,
 * and firing a weapon ends the lesson. The same stars pay for a resurrection, and the game-over
 * screen saves the high score.
 */
#include "game/tutorial/stage/Tut_PopUpHandler.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/gameplay/hud/PopUpHandler.h"
#include "game/tutorial/TutorialEvents.h"
#include "game/tutorial/hero/Tut_PlaneManager.h"
#include "game/tutorial/hero/Tut_QuilloPlane.h"
#include "game/tutorial/stage/Tut_Interface.h"

namespace {

const Registered<Tut_PopUpHandler> registered;

constexpr int StagePrice = 100;
constexpr Color buttonUseActiveColor{0.92941f, 0.93333f, 0, 1};
constexpr Color buttonUseEmptyColor{1, 1, 1, 1};

// The member pointers let one Buy and one Use serve all four weapons: stock and level name fields
// of the hero's state, and start names the controller's method that sets the weapon off.
struct Ware {
    std::string_view name;
    int price;
    int HeroState::*stock;
    int HeroState::*level;
    void (HeroController::*start)();
};

/// In the order of Tut_PopUpHandler::Weapon.
constexpr std::array<Ware, 4> Wares{{
    {"Tesla", Tut_QuilloPlane::teslaWeaponPrice, &HeroState::teslaWeaponNumber, &HeroState::teslaLvl,
     &HeroController::StartTesla},
    {"Laser", Tut_QuilloPlane::laserWeaponPrice, &HeroState::laserWeaponNumber, &HeroState::laserLvl,
     &HeroController::StartLaser},
    {"Blades", Tut_QuilloPlane::bladesWeaponPrice, &HeroState::bladesWeaponNumber, &HeroState::bladesLvl,
     &HeroController::StartBlades},
    {"Bomb", Tut_QuilloPlane::bombWeaponPrice, &HeroState::bombWeaponNumber, &HeroState::bombLvl,
     &HeroController::StartBomb},
}};

// Returns a reference, so callers change the hero's own count. The index relies on Wares keeping
// the order of the enum.
int& Stock(Tut_PopUpHandler::Weapon weapon) {
    return Tut_QuilloPlane::state.*Wares[weapon].stock;
}

bool CanAfford(int price) {
    return Tut_QuilloPlane::state.stars >= price;
}

void ShowNumber(std::string_view label, int number) {
    Scenes::At(label)->Require<Text>()->text = std::to_string(number);
}

// Plays from 0, so that each repeated refusal starts the animation over.
void Refuse(const Object& holder, std::string_view state) {
    holder.Child(0)->Require<Animator>()->PlayFrom(state, 0);
}

} // namespace

void Tut_PopUpHandler::Describe(TypeInfo<Tut_PopUpHandler>& type) {
    type.Inherit<StagePopUps>();
    type.Field("GreenButton", &Tut_PopUpHandler::GreenButton);
    type.Field("GrayButton", &Tut_PopUpHandler::GrayButton);
    type.Operation("BuyTesla", &Tut_PopUpHandler::BuyTesla);
    type.Operation("BuyLaser", &Tut_PopUpHandler::BuyLaser);
    type.Operation("BuyBlades", &Tut_PopUpHandler::BuyBlades);
    type.Operation("BuyBomb", &Tut_PopUpHandler::BuyBomb);
    type.Operation("UseTesla", &Tut_PopUpHandler::UseTesla);
    type.Operation("UseLaser", &Tut_PopUpHandler::UseLaser);
    type.Operation("UseBlades", &Tut_PopUpHandler::UseBlades);
    type.Operation("UseBomb", &Tut_PopUpHandler::UseBomb);
    type.Operation("Ressurect", &Tut_PopUpHandler::Ressurect);
    type.Operation("KeepPlaying", &Tut_PopUpHandler::KeepPlaying);
    type.Static(popupType, gameStarted);
}

void Tut_PopUpHandler::OnCreate() {
    StagePopUps::OnCreate();
    for (const Weapon weapon : {Tesla, Laser, Blades, Bomb}) {
        const Ware& ware = Wares[weapon];
        // Object names are built from the ware's name: "Tesla" leads to PowerUpTeslaHolder,
        // TeslaNumberText and TeslaWeaponPriceText, so the names in the scene must match the
        // table.
        const Handle<Object> holder = Scenes::At(fmt::format("PowerUp{}Holder", ware.name));
        stalls[weapon] = {weapon, holder, holder->Child(0)->At("ButtonUse")->Require<Image>(),
                          holder->Child(0)->At("ButtonBuy")->Require<Image>(),
                          Scenes::At(fmt::format("{}NumberText", ware.name))->Require<Text>()};
        ShowNumber(fmt::format("{}WeaponPriceText", ware.name), ware.price);
    }
    StarsNumberTextInSlowScreen = Scenes::At("StarsNumberTextInSlowScreen")->Require<Text>();
    starsCounter = Scenes::At("StarsCounterHolder");
}

void Tut_PopUpHandler::OnStart() {
    UpdateShop();
}

void Tut_PopUpHandler::ShowSlowTimeScreen() {
    StartRoutine(Tut_Interface::Instance()->SlowTime());
    ShowPanel(slowTimeMenu);
    // Stock and stars may have changed since the shop was last drawn, so it is refreshed on each
    // opening.
    UpdateShop();
}

void Tut_PopUpHandler::UpdateShop() {
    UpdateStateOfWeaponsAndStars();
    UpdateStateOfBuyShopButtons();
    UpdateStateOfUseShopButtons();
}

void Tut_PopUpHandler::UpdateStateOfWeaponsAndStars() {
    for (const Stall& stall : stalls) stall.numberText->text = std::to_string(Stock(stall.weapon));
    StarsNumberTextInSlowScreen->text = std::to_string(Tut_QuilloPlane::state.stars);
}

void Tut_PopUpHandler::UpdateStateOfBuyShopButtons() {
    for (const Stall& stall : stalls) {
        stall.buttonBuy->sprite = (CanAfford(Wares[stall.weapon].price) ? GreenButton : GrayButton)->sprite;
    }
}

void Tut_PopUpHandler::UpdateStateOfUseShopButtons() {
    const auto isUpgraded = [](const Ware& ware) { return Tut_QuilloPlane::state.*ware.level > 0; };
    // Levels, not stocks, decide this: the counter goes when all four weapons are at level 0.
    if (std::ranges::none_of(Wares, isUpgraded)) starsCounter->SetActive(false);
    const bool inLesson = TutorialEvents::expectingRelease == TutorialEvents::Lesson::Forced; // only a weapon ends it
    for (const Stall& stall : stalls) {
        // During the lesson every stall is open, even for weapons at level 0.
        stall.holder->SetActive(inLesson || isUpgraded(Wares[stall.weapon]));
        ColorUseButton(stall);
    }
    // Until the game has started, each refresh also hides the use buttons, the panel's backdrops
    // and the pause button.
    if (!gameStarted) ShowFlightControls(false);
}

void Tut_PopUpHandler::ColorUseButton(const Stall& stall) {
    stall.buttonUse->color = Stock(stall.weapon) > 0 ? buttonUseActiveColor : buttonUseEmptyColor;
}

void Tut_PopUpHandler::ShowFlightControls(bool shown) {
    for (const Stall& stall : stalls) stall.buttonUse->object->SetActive(shown);
    for (const int backdrop : {0, 1}) slowTimeMenu->Child(0)->Child(backdrop)->SetActive(shown);
    Scenes::At("PauseButton")->SetActive(shown);
}

void Tut_PopUpHandler::Buy(Weapon weapon) {
    // The price may take the last star: 100 stars buy a Tesla at 100 and leave 0. After a purchase
    // the whole shop is redrawn, since fewer stars can turn other buy buttons grey.
    if (!CanAfford(Wares[weapon].price)) {
        Refuse(*starsCounter, "StarsCounterGamePlayScale");
        SoundManager::Instance()->Play_NotEnoughStars();
        return;
    }
    ++Stock(weapon);
    Tut_QuilloPlane::Instance()->TakeAwayStars(Wares[weapon].price);
    UpdateShop();
}

void Tut_PopUpHandler::Use(Weapon weapon) {
    // Checked before anything changes, so a refused tap leaves time, stock and lesson as they
    // were.
    if (Stock(weapon) <= 0) {
        Refuse(*stalls[weapon].holder, "BuyButtonGamePlayScale");
        SoundManager::Instance()->Play_NoMoreWeapons();
        return;
    }
    SoundManager::Instance()->Play_ActivateWeapon();
    HeroController& controller = *Tut_PlaneManager::Instance();
    // Time is sent back to normal before the weapon starts, and the lesson ends only after the
    // start.
    controller.NormalTimeAfterWeaponUse();
    --Stock(weapon);
    UpdateStateOfWeaponsAndStars();
    ColorUseButton(stalls[weapon]);
    (controller.*Wares[weapon].start)();
    TutorialEvents::EndLesson();
}

void Tut_PopUpHandler::OfferFreeWeapons() {
    for (const Stall& stall : stalls) {
        // Sets the stock to exactly 1 rather than adding to it; the buy button and the price are
        // hidden below, as nothing is to be paid.
        Stock(stall.weapon) = 1;
        stall.holder->SetActive(true);
        ColorUseButton(stall);
        stall.buttonBuy->object->SetActive(false);
        stall.holder->Child(0)->At("PriceHolder")->SetActive(false);
    }
    UpdateStateOfWeaponsAndStars();
}

void Tut_PopUpHandler::ResumeGame() {
    // A Forced lesson blocks every resume that comes through this method.
    if (TutorialEvents::expectingRelease != TutorialEvents::Lesson::Forced) StagePopUps::ResumeGame();
}

void Tut_PopUpHandler::CloseScreens() {
    // Must precede ResumeGame, which does nothing while the lesson is Forced.
    TutorialEvents::EndLesson();
    ResumeGame();
    ShowMenu();
}

int Tut_PopUpHandler::CalculateStarsForKeepPlaying() const {
    return KeepPlayingPrice(StagePrice, Tut_LevelGenerator::currentStage, Tut_LevelGenerator::terrainsPassed);
}

void Tut_PopUpHandler::ShowKeepPlayingScreen() {
    StagePopUps::ShowKeepPlayingScreen();
    ShowNumber("CurrentStarsTextKeep", Tut_QuilloPlane::state.stars);
}

void Tut_PopUpHandler::Ressurect() {
    // Only a dead hero can be charged. The stars are compared with the price here because
    // KeepPlaying takes it without a check, and TakeAwayStars merely stops at 0.
    if (!Tut_QuilloPlane::Instance()->IsDead()) return;
    if (!CanAfford(CalculateStarsForKeepPlaying())) {
        Refuse(*Scenes::At("CurrentStarsHolder"), "NotEnoughStars");
        return;
    }
    KeepPlaying();
    Tut_QuilloPlane::Instance()->NewPlane();
}

void Tut_PopUpHandler::KeepPlaying() {
    Tut_QuilloPlane::Instance()->TakeAwayStars(CalculateStarsForKeepPlaying());
}

void Tut_PopUpHandler::ShowGameOverScreen() {
    StagePopUps::ShowGameOverScreen();
    HeroState& hero = Tut_QuilloPlane::state;
    // An equal score counts as a record too: 500 against 500 takes the else branch.
    if (hero.score < hero.highScore) {
        Scenes::At("HighScoreStamp")->SetActive(false);
    } else {
        hero.highScore = hero.score;
        Scenes::At("HighScoreHolder/AnimationHolder")->Require<ClipPlayer>()->Play();
    }
    hero.SaveRecord();
}

void Tut_PopUpHandler::LoadMainScene() {
    SoundManager::Instance()->Stop_GameplayMusic();
    StagePopUps::LoadMainScene();
}

void Tut_PopUpHandler::OnDoorClosed() {
    PopUpHandler::StopAllGameSounds();
    popupType = Popup::Confirmation;
}

void Tut_PopUpHandler::ResetGameState() {
    PopUpHandler::ResetGameState();
    gameStarted = false;
    // The state is static, so score and kills would otherwise carry over into the next run.
    Tut_QuilloPlane::state.score = Tut_QuilloPlane::state.numberOfKills = 0;
}
