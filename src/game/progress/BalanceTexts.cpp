/*
 * Labels join the wallet's list when enabled and leave it when disabled.
 */
#include "game/progress/BalanceTexts.h"

#include "game/progress/CurrencyManager.h"

const Registered<CoinText, DiamondText> registered;

void CoinText::OnEnable() {
    CurrencyManager::Instance()->RegisterCoinText(text);
}

void CoinText::OnDisable() {
    // The wallet may be gone before its labels, so it is tested here.
    if (const auto wallet = CurrencyManager::Instance()) wallet->UnregisterCoinText(text);
}

void DiamondText::OnEnable() {
    CurrencyManager::Instance()->RegisterDiamodText(text);
}

void DiamondText::OnDisable() {
    if (const auto wallet = CurrencyManager::Instance()) wallet->UnregisterDiamondText(text);
}
