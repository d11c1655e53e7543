#pragma once

#include <array>

#include "game/core/Prelude.h"
#include "game/menus/classic/HangarUpgrades.h"
#include "game/progress/HeroRecords.h"

namespace engine {
class Image;
class Text;
} // namespace engine

/// Holds the number on the hangar button's badge: how many upgrades the stars can buy now.
class ShopNotificationClass final : public Behaviour {
public:
    static void Describe(TypeInfo<ShopNotificationClass>& type) { type.Static(numberNotification); }

    /// After a change of the balance: has the hangar count again, and colour its rows to match.
    static void Recount();

    static inline int numberNotification = 0;
};

/// The hangar: twelve upgrades of ten levels, bought with hangar stars. Its class-wide fields are the copy in memory of
/// the saved hero state.
class Shop final : public Behaviour {
public:
    static void Describe(TypeInfo<Shop>& type);

    /// A stage clear writes the record too, so load before changing and writing it.
    static void LoadHeroState();
    /// Forces the store to disk.
    static void SaveHeroState();
    /// Adds to the stored balance, or takes from it, and saves.
    static void AddStars(int amount);

    void SavePlaneState();
    int ShopNotification();
    void SetColorStateShop();

    void SetClickedUpgrade(int number);
    void ShowExplanationPopUp() { PlayExplanation(true); }
    void HideExplanationPopUp() { PlayExplanation(false); }
    void BuyFromInfoScreen();
    void DeactivateUpgradeButton() {}

    static inline int highScore = 0;
    static inline int laserNumber = 0;
    static inline int teslaNumber = 0;
    static inline int bladesNumber = 0;
    static inline int bombNumber = 0;
    static inline int currentStateTesla = 0;
    static inline int currentStateBomb = 0;
    static inline int currentStateLaser = 0;
    static inline int currentStateBlades = 0;
    static inline int stars = 0;

private:
    using Upgrade = Hangar::Upgrade;

    template <Upgrade Which>
    void BuyButton() {
        Buy(Which);
    }

    void OnCreate() override;
    void LoadLevels();
    void LoadExplainedFlags();
    void SaveExplainedFlags() const;

    int& Level(Upgrade upgrade);
    bool CanAfford(Upgrade upgrade);
    void Buy(Upgrade upgrade);
    void Refuse() const;

    Handle<Object> Row(Upgrade upgrade) const;
    void ShowRow(Upgrade upgrade);
    /// Changes the picture of the plane as that level calls for. Tells whether it does.
    bool Refit(Upgrade upgrade, int level) const;
    void PlayExplanation(bool opening) const;

    Handle<Text> starsNumberTextShop;
    /// Per upgrade: its explanation has led to a purchase, so it is not shown again.
    std::array<bool, Hangar::UpgradeCount> upgradesStatesInfo{};
    Handle<Text> UpgradeTitleText, UpgradeInfoPriceText, UpgradeDescriptionText;
    int availablePurchases = 0;
    Upgrade clickedUpgrade = Upgrade::Armor;
    Handle<Image> ExplanationImage;
    Handle<Object> ExplanationPopUp;
    Handle<Image> MainGun, SideGun, WingGun;
    int currentStateHealth = 0, currentStateArmor = 0;
    int currentStateMainGun = 0, currentStateWingGun = 0, currentStateSideGun = 0;
    int currentStateMagnet = 0, currentStateDoubleStars = 0, currentStateShield = 0;
};
