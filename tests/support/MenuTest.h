/*
 * Opens the main menu for a player with chosen balances, then lets tests tap widgets, close popups
 * and read back what the managers hold. OpenHome has to come before the other helpers, since they
 * work on the scene it opens.
 */
#pragma once

#include "game/progress/CurrencyManager.h"
#include "game/progress/EnergyManager.h"
#include "harness/Menus.h"
#include "harness/Widgets.h"
#include "support/GameTest.h"

/// A test in the real main menu.
class MenuTest : public GameTest {
protected:
    using GameTest::GameTest;

    /// As a player for whom no popup opens by itself.
    void OpenHome(int coins = 0, int diamonds = 0) {
        // The balances are written after the player's save and before the menu opens, so they are
        // what it starts from.
        harness::SaveReturningPlayer();
        Store::SetInt(CurrencyManager::COIN_KEY, coins);
        Store::SetInt(CurrencyManager::DIAMOND_KEY, diamonds);
        harness::OpenHome(game);
    }
    void Tap(std::string_view path) { harness::TapWidget(game, path); }
    void Close(const std::string& popup) { harness::ClosePopup(game, popup); }

    static bool IsShown(std::string_view path) {
        const Handle<Object> found = Scenes::Find(path);
        return found && found->IsActive();
    }
    static int Coins() { return CurrencyManager::Instance()->Coin(); }
    static int Diamonds() { return CurrencyManager::Instance()->Diamond(); }
    static int Energy() { return EnergyManager::Instance()->CurrentEnergy(); }
};
