#pragma once

#include <array>

#include "game/gameplay/hud/StagePopUps.h"

namespace engine {
class Image;
class Text;
} // namespace engine

/// The screens of the tutorial. In slow motion it offers a shop, where the four super weapons are bought for stars and
/// used.
class Tut_PopUpHandler final : public StagePopUps {
public:
    enum Weapon { Tesla, Laser, Blades, Bomb };

    static void Describe(TypeInfo<Tut_PopUpHandler>& type);
    static Handle<Tut_PopUpHandler> Instance() { return StagePopUps::Instance().As<Tut_PopUpHandler>(); }

    /// Readies both a new pass of the tutorial and a new run from stage 1.
    static void ResetGameState();

    Popup& PopupType() override { return popupType; }
    bool& GameStarted() override { return gameStarted; }

    void ShowSlowTimeScreen() override;
    void BuyTesla() { Buy(Tesla); }
    void BuyLaser() { Buy(Laser); }
    void BuyBlades() { Buy(Blades); }
    void BuyBomb() { Buy(Bomb); }
    void UseTesla() { Use(Tesla); }
    void UseLaser() { Use(Laser); }
    void UseBlades() { Use(Blades); }
    void UseBomb() { Use(Bomb); }
    /// The lesson's shop: one of each weapon, and nothing to buy.
    void OfferFreeWeapons();
    void UpdateStateOfWeaponsAndStars();
    void UpdateStateOfBuyShopButtons();
    void UpdateStateOfUseShopButtons();

    /// The lesson lets nothing but a weapon go on.
    void ResumeGame() override;
    /// Back to the HUD, whatever is open.
    void CloseScreens();

    void ShowKeepPlayingScreen() override;
    int CalculateStarsForKeepPlaying() const override;
    /// Pays for the offer and revives the hero.
    void Ressurect();
    /// Only pays.
    void KeepPlaying();
    void ShowGameOverScreen() override;
    void LoadMainScene() override;

    static inline Popup popupType = Popup::Confirmation;
    static inline bool gameStarted = false; ///< the HUD has been shown

private:
    /// A weapon's place in the shop.
    struct Stall {
        Weapon weapon = Tesla;
        Handle<Object> holder;
        Handle<Image> buttonUse, buttonBuy;
        Handle<Text> numberText;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnFlightBegun() override { ShowFlightControls(true); }
    void OnDoorClosed() override;
    void ResetRun() override { ResetGameState(); }

    void Buy(Weapon weapon);
    void Use(Weapon weapon);
    void UpdateShop();
    static void ColorUseButton(const Stall& stall);
    /// What has no use above the start circle.
    void ShowFlightControls(bool shown);

    Handle<Image> GreenButton, GrayButton;
    std::array<Stall, 4> stalls;
    Handle<Text> StarsNumberTextInSlowScreen;
    Handle<Object> starsCounter;
};
