/*
 * Holds both balances in memory, writes their changes to the store and rolls the labels to the new
 * figure. A Set call replaces the amount at once, so readers get the final balance while Count is
 * still animating from the old one.
 */
#include "game/progress/CurrencyManager.h"

#include "game/progress/Amounts.h"

const Registered<CurrencyManager> registered;

void CurrencyManager::Balance::Load() {
    if (!Store::Has(key)) Store::SetInt(key, 0);
    amount = StoredAmount(key);
    UpdateTexts(texts, amount); // any that were created before the wallet
}

void CurrencyManager::Balance::Register(Handle<Text> text) {
    text->text = std::to_string(amount);
    // A text that registers twice is refreshed again but listed once.
    if (std::ranges::find(texts, text) == texts.end()) texts.push_back(text);
}

void CurrencyManager::OnCreate() {
    AbstractSingleton::OnCreate();
    coin.Load();
    diamond.Load();
    object->KeepAcrossScenes();
}

void CurrencyManager::SetCoin(int value) {
    const int old = std::exchange(coin.amount, std::max(value, 0));
    // Listeners already read the new balance here, though the store receives it only in the next
    // step.
    CoinChanged();
    SaveAndCount(&CurrencyManager::coin, old);
}

void CurrencyManager::SetDiamond(int value) {
    const int old = std::exchange(diamond.amount, std::max(value, 0));
    SaveAndCount(&CurrencyManager::diamond, old);
}

void CurrencyManager::AddCoin(int amount) {
    SetCoin(AddAmounts(Coin(), amount));
}

void CurrencyManager::SubCoin(int amount) {
    // Widened before the negation, which could overflow in int. Taking 50 from 30 coins gives -20,
    // which AddAmounts raises to 0.
    SetCoin(AddAmounts(Coin(), -std::int64_t{amount}));
}

void CurrencyManager::AddDiamond(int amount) {
    SetDiamond(AddAmounts(Diamond(), amount));
}

void CurrencyManager::SubDiamond(int amount) {
    SetDiamond(AddAmounts(Diamond(), -std::int64_t{amount}));
}

void CurrencyManager::UpdateDiamond(int stars) {
    diamond.amount = stars;
    Store::SetInt(DIAMOND_KEY, stars);
    UpdateTexts(diamond.texts, stars);
}

void CurrencyManager::UpdateTexts(const Texts& texts, int value) {
    for (const Handle<Text>& text : texts) text->text = std::to_string(value);
}

void CurrencyManager::SaveAndCount(Balance CurrencyManager::*which, int from) {
    Balance& balance = this->*which;
    Store::SetInt(balance.key, balance.amount);
    Store::Save();
    // Two counts running together would write different figures into the same texts.
    balance.count.Stop();
    balance.count = StartRoutine(Count(which, from, balance.amount));
}

Routine CurrencyManager::Count(Balance CurrencyManager::*which, int from, int to) {
    // A reference, so labels that join or leave between frames are taken into account.
    const Texts& texts = (this->*which).texts;
    double elapsed = 0;
    while (elapsed < VisualTransitionDuration) {
        // From 100 to 300, a quarter of a second in, this shows 150.
        UpdateTexts(texts, static_cast<int>(std::lerp(from, to, elapsed / VisualTransitionDuration)));
        elapsed += Time::RealDelta();
        co_await NextFrame();
    }
    // The loop stops short of the target, so the exact figure is written here.
    UpdateTexts(texts, to);
}
