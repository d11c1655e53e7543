#pragma once

#include <vector>

#include "engine/ui/Text.h"
#include "game/core/Singletons.h"

/// The wallet. It keeps the coins and diamonds in the store, and counts every registered text to each new balance.
class CurrencyManager final : public Core::Singleton::AbstractSingleton<CurrencyManager> {
public:
    using Texts = std::vector<Handle<Text>>;

    static constexpr std::string_view COIN_KEY = "CURRENT_COIN";
    static constexpr std::string_view DIAMOND_KEY = "CURRENT_DIAMOND";

    int Coin() const { return coin.amount; }
    int Diamond() const { return diamond.amount; }
    /// These hold the balance at 0 or more, and force the store to disk.
    void SetCoin(int value);
    void SetDiamond(int value);

    void AddCoin(int amount);
    void SubCoin(int amount);
    void AddDiamond(int amount);
    void SubDiamond(int amount);
    /// Takes the value as it is and shows it at once.
    void UpdateDiamond(int stars);

    void RegisterCoinText(Handle<Text> text) { coin.Register(text); }
    void RegisterDiamodText(Handle<Text> text) { diamond.Register(text); }
    void UnregisterCoinText(Handle<Text> text) { std::erase(coin.texts, text); }
    void UnregisterDiamondText(Handle<Text> text) { std::erase(diamond.texts, text); }
    static void UpdateTexts(const Texts& texts, int value);

    Event<> CoinChanged;

private:
    struct Balance {
        void Load();
        void Register(Handle<Text> text);

        std::string_view key;
        int amount = 0;
        Texts texts{};
        RoutineHandle count{};
    };

    static constexpr float VisualTransitionDuration = 1; // real seconds

    void OnCreate() override;
    void SaveAndCount(Balance CurrencyManager::*which, int from);
    Routine Count(Balance CurrencyManager::*which, int from, int to);

    Balance coin{COIN_KEY};
    Balance diamond{DIAMOND_KEY};
};
