/*
 * Keeps the remaining uses of each upgrade in memory and in the store, and trades coins for more.
 * Buying and using both end in SetUses, which updates the two places together.
 */
#include "game/progress/SkillManager.h"

#include "game/audio/SoundManager.h"
#include "game/progress/Amounts.h"
#include "game/progress/CurrencyManager.h"

const Registered<SkillManager> registered;

void SkillManager::Describe(TypeInfo<SkillManager>& type) {
    type.Field("upgradeDefs", &SkillManager::upgradeDefs);
}

void SkillManager::OnCreate() {
    AbstractSingleton::OnCreate();
    for (const UpgradeRef& each : upgradeDefs) skillUseDic.emplace(each->Key, StoredAmount(each->Key));
    for (const auto& [key, uses] : skillUseDic) Log::Info("{}: {} uses", key, uses);
    object->KeepAcrossScenes();
}

bool SkillManager::IsAbleToBuy(const UpgradeDefinition& upgradeDef, int amount) {
    // In 64 bits, since 50000 items at 50000 coins exceed int. BuySkill can multiply in int
    // afterwards, as a positive cost that passes is no larger than the balance.
    return CurrencyManager::Instance()->Coin() >= std::int64_t{amount} * upgradeDef.PricePerItem;
}

bool SkillManager::IsUnlocked(const UpgradeDefinition& upgradeDef) {
    return Store::GetInt(upgradeDef.UnlockKey()) == 1;
}

void SkillManager::BuySkill(const UpgradeDefinition& upgradeDef, int amount) {
    if (!IsAbleToBuy(upgradeDef, amount)) return;
    // Precedes the payment, because SubCoin forces the store to disk and so saves the new uses
    // too.
    SetUses(upgradeDef, AddAmounts(GetRemainUseOf(upgradeDef), amount));
    CurrencyManager::Instance()->SubCoin(amount * upgradeDef.PricePerItem);
}

void SkillManager::UseSkill(const UpgradeDefinition& upgradeDef) {
    const int uses = GetRemainUseOf(upgradeDef);
    if (uses <= 0) return SoundManager::Instance()->Play_NoMoreWeapons();
    SetUses(upgradeDef, uses - 1);
    SoundManager::Instance()->Play_ActivateWeapon();
    // Raised only after a successful use, when the lower count is already stored.
    SkillUsed(upgradeDef);
}

void SkillManager::SetUses(const UpgradeDefinition& upgradeDef, int uses) {
    // Throws for an upgrade that is not among upgradeDefs, before anything is stored.
    skillUseDic.at(upgradeDef.Key) = uses;
    Store::SetInt(upgradeDef.Key, uses);
}
