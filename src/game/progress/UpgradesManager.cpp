/*
 * Restores the selected bullet, answers level and value queries, and counts the upgrades the coins
 * pay for. Creation loads the bullet, sets HasSkill and makes a first count; after that
 * CoinChanged triggers recounts. Levels are read from the store on demand, while the selected
 * bullet is also cached in SelectedBullet. The upgrade screen is optional: methods that touch it
 * test its handle first, except ShowUpgradesUI, which obtains it.
 */
#include "game/progress/UpgradesManager.h"

#include "game/progress/CurrencyManager.h"
#include "game/progress/upgrades/UpgradesUI.h"
#include "game/ui/screens/UIManager.h"

const Registered<UpgradesManager> registered;

void UpgradesManager::Describe(TypeInfo<UpgradesManager>& type) {
    type.Field("upgradeDefinitions", &UpgradesManager::upgradeDefinitions);
}

void UpgradesManager::OnValidate() const {
    for (const UpgradeRef& each : upgradeDefinitions) {
        // Prices belong to the steps between levels and values to the levels themselves, so three
        // prices need four values. With fewer values, GetValueById would throw at the top level.
        if (std::ssize(each->Value) != each->MaxLevel() + 1)
            Fail("{}: expected one value more than prices", each->Name);
    }
}

void UpgradesManager::OnCreate() {
    AbstractSingleton::OnCreate();
    LoadSelectedBullet();
    // A super weapon counts by merely being defined; a skill needs a bought level.
    HasSkill = std::ranges::any_of(upgradeDefinitions, [](const UpgradeRef& each) {
        return each->IsSuperWeapon() || (each->IsSkill() && each->StoredLevel() > 0);
    });
    UpdateAvailableUpgrade();
    CurrencyManager::Instance()->CoinChanged.AddListener(*this, [this] { UpdateAvailableUpgrade(); });
}

void UpgradesManager::LoadSelectedBullet() {
    if (!Store::Has(SelectedBulletKey)) Store::SetInt(SelectedBulletKey, SelectedBullet);
    const int stored = Store::GetInt(SelectedBulletKey, SelectedBullet);
    // The id must exist and also be a bullet. Otherwise SelectedBullet keeps its default, and the
    // rejected number stays in the store.
    if (const UpgradeRef bullet = GetDefById(stored); bullet && bullet->IsBullet()) {
        SelectedBullet = stored;
    } else {
        Log::Warning("The stored bullet {} does not exist; using the default", stored);
    }
}

UpgradeRef UpgradesManager::GetDefById(int id) const {
    const auto found = std::ranges::find(upgradeDefinitions, id, &UpgradeDefinition::Id);
    return found == upgradeDefinitions.end() ? nullptr : *found;
}

int UpgradesManager::GetLevelById(int id) const {
    const UpgradeRef definition = GetDefById(id);
    return definition ? definition->StoredLevel() : 0;
}

int UpgradesManager::GetValueById(int id) const {
    const UpgradeRef definition = GetDefById(id);
    return definition ? definition->Value.at(definition->StoredLevel()) : -1;
}

void UpgradesManager::Upgrade(const UpgradeDefinition& upgradeDef, int level) const {
    if (_upgradesUI) _upgradesUI->Upgrade(upgradeDef, level);
    Log::Info("Upgrade: {} {}", upgradeDef.Key, level);
    // The unlock mark is keyed by Key, the level by Id.
    if (!Store::Has(upgradeDef.UnlockKey())) Store::SetInt(upgradeDef.UnlockKey(), 1);
    Store::SetInt(upgradeDef.LevelKey(), level);
}

void UpgradesManager::SelectBullet(const UpgradeDefinition& upgradeDef) {
    Store::SetInt(SelectedBulletKey, upgradeDef.Id);
    SelectedBullet = upgradeDef.Id;
    if (!_upgradesUI) return;
    for (const auto& [id, cell] : _upgradesUI->UpgradeItemDic)
        id == SelectedBullet ? cell->OnSelect() : cell->OnDeSelect();
}

void UpgradesManager::ShowUpgradesUI() {
    _upgradesUI = Common::UI::UIManager::Instance()->ShowScreen<UpgradesUI>(0);
    _upgradesUI->Init(upgradeDefinitions);
    // This must follow Init, since the recount looks up a cell for each definition with at(),
    // which throws if the cell is missing.
    UpdateAvailableUpgrade();
}

void UpgradesManager::UpdateAvailableUpgrade() {
    // In other scenes the count keeps its last value.
    if (Scenes::ActiveName() != "Bootstrap") return;
    const int coins = CurrencyManager::Instance()->Coin();
    availableUpgradeCount = 0;
    for (const UpgradeRef& each : upgradeDefinitions) {
        // With prices 100 and 200, a stored level of 1 needs 200 coins, so 150 do not count. At
        // level 2 there is no further step and the upgrade is left out.
        const bool affordable = each->IsAffordable(each->StoredLevel(), coins);
        if (affordable) ++availableUpgradeCount;
        if (_upgradesUI) _upgradesUI->UpgradeItemDic.at(each->Id)->ToggleAvailabe(affordable);
    }
}
