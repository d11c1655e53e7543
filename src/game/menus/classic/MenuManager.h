#pragma once

#include <string>
#include <vector>

#include "game/menus/classic/Menu.h"
#include "game/progress/HeroRecords.h"

class RestoreEnergyUI;
class SettingsUI;

/// Shows one of its canvas's panels at a time, in the menus and in flight, and takes the back key to the main panel.
class MenuManager final : public Behaviour {
public:
    /// What the back key would close.
    enum class PopupType { MainPanel = 1, OtherPanel, Explanation };

    static void Describe(TypeInfo<MenuManager>& type);

    void ShowMenu(Handle<Menu> menu);
    static void CloseMenu(Handle<Menu> menu);
    void ShowMenuMapBottom();
    void ShowMenuStory();

    /// Opens a sub-panel in place of the one that is open, or closes it if it is that one.
    void PlayOpenAnimation(Handle<Animator> animator);
    void PlayStopAnimation(Handle<Animator> animator);
    void PlayAnimation(const std::string& stateName);

    static void EnableObject(Handle<Object> target);
    static void DisableObject(Handle<Object> target);
    static void LoadScene(const std::string& levelName);
    static void ShowMessage(const std::string& message) { Log::Info("{}", message); }

    void ShowSettingUI() const;
    void HideSettingUI() const;
    void ShowRestoreUI() const;
    void HideRestoreUI() const;

    /// What a player without saved hero records has.
    static HeroRecords DefaultRecords();

    static constexpr int defaultStarsNumber = 0;
    static constexpr int defaultHealthLvl = 0, defaultArmorLvl = 0;
    static constexpr int defaultMainGunLvl = 0, defaultWingGunLvl = 0, defaultSideGunLvl = 0;
    static constexpr int defaultMagnetLvl = 0, defaultShieldLvl = 0, defaultDoubleStarsLvl = 0;
    static constexpr int defaultBombLvl = 0, defaultTeslaLvl = 0, defaultLaserLvl = 0, defaultBladesLvl = 0;
    static constexpr int defaultTeslaWeaponNumber = 0, defaultLaserWeaponNumber = 0;
    static constexpr int defaultBladesWeaponNumber = 0, defaultBombWeaponNumber = 0;

    static inline PopupType popupType = PopupType::MainPanel;

    Handle<Menu> CurrentMenu;

private:
    void OnStart() override;
    void OnUpdate() override;
    void MakeCurrent(Handle<Menu> menu);
    /// Shows the slow-motion screen again if something has hidden it since it was asked for.
    void SecurityCheckSlowTimeScreen();
    void PrepareHangar(Object& panel);
    static void SenseiExplane();
    static Routine WaveHangarButton();

    Handle<Menu> EmptyMenu;
    Handle<Animator> openObject;
    std::vector<Handle<Object>> disabledObjects; ///< hidden at the start
    Handle<SettingsUI> _settingsUI;
    Handle<RestoreEnergyUI> _restoreEnergyUI;
    Handle<Animator> menuAnimator;
    Handle<Object> slowTimeScreenGO;
};
