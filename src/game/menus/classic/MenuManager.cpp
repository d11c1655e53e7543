/*
 * Switches between the panels of a canvas. ShowMenu lowers the old panel's flag, makes the new one
 * current and active, raises its flag, then fills in the panels that show stars. The static
 * popupType records what kind of panel is up, and OnUpdate reads it to decide what the back key
 * does. Sub-panels run beside this: PlayOpenAnimation tracks the open one in openObject.
 */
#include "game/menus/classic/MenuManager.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/services/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/gameplay/hud/PopUpHandler.h"
#include "game/gameplay/stage/LevelGenerator.h"
#include "game/menus/classic/FreeCoins.h"
#include "game/menus/classic/Shop.h"
#include "game/menus/home/RestoreEnergyUI.h"
#include "game/menus/home/SettingsUI.h"

namespace {

const Registered<MenuManager> registered;

// Places in `disabledObjects`.
constexpr int MapBottomPanel = 9;
// Both places are read with at(), so asking for the story panel in a list of fewer than 11 entries
// throws.
constexpr int StoryPanel = 10;

void ShowStars(Object& panel, std::string_view path) {
    panel.At(path)->Require<Text>()->text = std::to_string(Shop::stars);
}

} // namespace

void MenuManager::Describe(TypeInfo<MenuManager>& type) {
    type.Field("CurrentMenu", &MenuManager::CurrentMenu);
    type.Field("EmptyMenu", &MenuManager::EmptyMenu);
    type.Field("disabledObjects", &MenuManager::disabledObjects);
    type.Field("_settingsUI", &MenuManager::_settingsUI);
    type.Field("_restoreEnergyUI", &MenuManager::_restoreEnergyUI);
    type.Field("menuAnimator", &MenuManager::menuAnimator);
    type.Operation("ShowMenu", &MenuManager::ShowMenu);
    type.Operation("CloseMenu", &MenuManager::CloseMenu);
    type.Operation("ShowMenuMapBottom", &MenuManager::ShowMenuMapBottom);
    type.Operation("ShowMenuStory", &MenuManager::ShowMenuStory);
    type.Operation("PlayOpenAnimation", &MenuManager::PlayOpenAnimation);
    type.Operation("PlayStopAnimation", &MenuManager::PlayStopAnimation);
    type.Operation("PlayAnimation", &MenuManager::PlayAnimation);
    type.Operation("EnableObject", &MenuManager::EnableObject);
    type.Operation("DisableObject", &MenuManager::DisableObject);
    type.Operation("LoadScene", &MenuManager::LoadScene);
    type.Operation("LoadSceneAsync", &MenuManager::LoadScene);
    type.Operation("ShowMessage", &MenuManager::ShowMessage);
    type.Operation("SecurityCheckSlowTimeScreen", &MenuManager::SecurityCheckSlowTimeScreen);
    type.Operation("SenseiExplane", &MenuManager::SenseiExplane);
    type.Operation("ShowSettingUI", &MenuManager::ShowSettingUI);
    type.Operation("HideSettingUI", &MenuManager::HideSettingUI);
    type.Operation("ShowRestoreUI", &MenuManager::ShowRestoreUI);
    type.Operation("HideRestoreUI", &MenuManager::HideRestoreUI);
    type.Static(popupType);
}

// The values go by position and must follow the field order of HeroRecords. The weapons run laser,
// tesla, blades, bomb here, unlike in Hangar::Upgrade; while the defaults are all 0, a mix-up
// would not show.
HeroRecords MenuManager::DefaultRecords() {
    return {
        {defaultStarsNumber, 0, defaultLaserWeaponNumber, defaultTeslaWeaponNumber, defaultBladesWeaponNumber,
         defaultBombWeaponNumber},
        {defaultHealthLvl, defaultArmorLvl, defaultMainGunLvl, defaultWingGunLvl, defaultSideGunLvl, defaultMagnetLvl,
         defaultShieldLvl, defaultDoubleStarsLvl, defaultLaserLvl, defaultTeslaLvl, defaultBladesLvl, defaultBombLvl}};
}

void MenuManager::OnStart() {
    // Hidden first, because ShowMenu below may need to bring one of them back.
    for (const Handle<Object>& each : disabledObjects) DisableObject(each);
    if (Scenes::ActiveName() != "MapScene") ShowMenu(CurrentMenu);
    // Started on another panel with no checkpoint, the game counts as started and the empty panel
    // takes over. CurrentMenu is then EmptyMenu, which is what the main-menu test below sees.
    if (CurrentMenu->object->name != "MainMenu" && !LevelGenerator::checkpoint) {
        PopUpHandler::gameStarted = true;
        ShowMenu(EmptyMenu);
    }
    if (CurrentMenu->object->name == "MainMenu" && ShopNotificationClass::numberNotification > 0) {
        StartRoutine(WaveHangarButton());
    }
    // Without a second child the handle stays null, and SecurityCheckSlowTimeScreen does nothing.
    if (object->ChildCount() > 1) slowTimeScreenGO = object->Child(1)->Find("SlowTimeScreen");
}

Routine MenuManager::WaveHangarButton() {
    co_await Seconds(1); // the home screen, which has the button, is shown after the first fade
    if (const auto button = Scenes::Find("ButtonShop/AnimationHolder")) button->Require<ClipPlayer>()->Play();
}

void MenuManager::OnUpdate() {
    if (!Input::BackReleased() || Scenes::ActiveName() != "Bootstrap") return;
    if (popupType == PopupType::OtherPanel) {
        Log::Info("CURRENT MENU: {}", CurrentMenu->object->name);
        ShowMenu(object->At("MainMenu")->Require<Menu>());
    } else if (popupType == PopupType::Explanation) {
        object->At("ShopMenu")->Require<Shop>()->HideExplanationPopUp();
    }
}

void MenuManager::MakeCurrent(Handle<Menu> menu) {
    CurrentMenu = menu;
    menu->object->SetActive(true);
}

void MenuManager::ShowMenu(Handle<Menu> menu) {
    if (CurrentMenu) CurrentMenu->SetOpen(false);
    MakeCurrent(menu);
    // Has to follow the activation: a panel shown for the first time gets its animator in
    // OnCreate, and SetOpen ignores a panel without one.
    menu->SetOpen(true);

    const std::string& name = menu->object->name;
    if (name == "SlowTimeScreen") {
        // The slow-motion screen leaves here, so it makes no click and does not change popupType.
        CallAfter("SecurityCheckSlowTimeScreen", 0.08f);
        return;
    }
    const bool isMain = name == "MainMenu";
    // Must come before popupType is overwritten. The main panel clicks just when another kind of
    // panel was up, so showing it at the first start is silent. The empty panel makes no click
    // either.
    if (isMain ? popupType != PopupType::MainPanel : name != "EmptyMenu") SoundManager::Instance()->Play_ButtonClick();
    popupType = isMain ? PopupType::MainPanel : PopupType::OtherPanel;
    if (name == "ShopMenu") {
        PrepareHangar(*menu->object);
    } else if (name == "FreeCoinsMenu") {
        ShowStars(*menu->object, "HeaderFreeCoins/AnimationHolder/StarsNumber/StarsNumberFreeCoinsText");
        menu->object->Require<FreeCoins>()->ResetWatchVideoObjects();
    }
}

void MenuManager::PrepareHangar(Object& panel) {
    ShowStars(panel, "HeaderShop/AnimationHolder/StarsNumber/StarsNumberShopText");
    // 1 means that the explanation is still due; writing 2 makes later visits to the hangar skip
    // it.
    if (Store::GetInt("TutorialCompleted") != 1) return;
    Store::SetInt("TutorialCompleted", 2);
    CallAfter("SenseiExplane", 0.5f);
}

void MenuManager::SenseiExplane() {
    const Handle<Object> panel = Scenes::At("BossHealthArmorScoreHolder/AnimationHolder");
    panel->Require<ClipPlayer>()->Play();
    panel->At("BlackBackground")->SetActive(true);
}

void MenuManager::ShowSettingUI() const {
    _settingsUI->object->SetActive(true);
    _settingsUI->Open();
}

void MenuManager::HideSettingUI() const {
    _settingsUI->Close([] {});
}

void MenuManager::ShowRestoreUI() const {
    _restoreEnergyUI->object->SetActive(true);
    _restoreEnergyUI->Show();
}

void MenuManager::HideRestoreUI() const {
    _restoreEnergyUI->CloseWithoutDestroy();
}

void MenuManager::SecurityCheckSlowTimeScreen() {
    if (!slowTimeScreenGO || slowTimeScreenGO->IsActiveSelf()) return;
    slowTimeScreenGO->SetActive(true);
    slowTimeScreenGO->Require<Menu>()->SetOpen(true);
    if (slowTimeScreenGO->Require<CanvasGroup>()->alpha < 1) slowTimeScreenGO->Require<Animator>()->PlayFrom("Open", 0);
}

// Closes a panel without choosing another: CurrentMenu is unchanged, and the back key has nothing
// left to close. A null menu is ignored.
void MenuManager::CloseMenu(Handle<Menu> menu) {
    if (!menu) return;
    menu->SetOpen(false);
    popupType = PopupType::MainPanel;
}

// Hides the old panel at once instead of closing it by its flag. Unlike ShowMenu, it plays no
// click and leaves popupType as it was.
void MenuManager::ShowMenuMapBottom() {
    CurrentMenu->object->SetActive(false);
    MakeCurrent(disabledObjects.at(MapBottomPanel)->Require<Menu>());
    CurrentMenu->SetOpen(true);
}

void MenuManager::ShowMenuStory() {
    CurrentMenu->SetOpen(false);
    MakeCurrent(disabledObjects.at(StoryPanel)->Require<Menu>());
}

void MenuManager::PlayOpenAnimation(Handle<Animator> animator) {
    animator->object->SetActive(true);
    // Taken before PlayStopAnimation clears openObject. With A open, a call for B closes A and
    // opens B; a call for A closes it and stops at the return.
    const bool wasOpen = animator == openObject;
    if (openObject) PlayStopAnimation(openObject);
    if (wasOpen) return;
    animator->SetFlag("IsOpen", true);
    openObject = animator;
}

void MenuManager::PlayStopAnimation(Handle<Animator> animator) {
    // The animator came by value, so clearing openObject does not affect it even when it was
    // copied from there.
    openObject = nullptr;
    animator->SetFlag("IsOpen", false);
}

void MenuManager::PlayAnimation(const std::string& stateName) {
    menuAnimator->SetTrigger(stateName);
}

void MenuManager::EnableObject(Handle<Object> target) {
    if (target) target->SetActive(true);
}

void MenuManager::DisableObject(Handle<Object> target) {
    if (target) target->SetActive(false);
}

// Failure is logged, not passed on: an empty name or a standard exception from the load leaves the
// caller running.
void MenuManager::LoadScene(const std::string& levelName) {
    if (levelName.empty()) {
        Log::Info("Can't load scene: Level name to set");
        return;
    }
    try {
        Scenes::Load(levelName);
    } catch (const std::exception& failure) {
        Log::Info("Can't load scene: {}", failure.what());
    }
}
