#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/TypeInfo.h"

/// What content says about one plane upgrade, super weapon, bullet or skill (assets/lib/upgrades.lua).
struct UpgradeDefinition {
    static constexpr int DefaultBulletId = 2; ///< the main gun's own
    static constexpr int FirstSuperWeaponId = 8;
    static constexpr int FirstBulletId = 12;
    static constexpr int FirstSkillId = 27;
    static constexpr int LastSkillId = 41;

    static void Describe(engine::TypeInfo<UpgradeDefinition>& type);

    bool IsSuperWeapon() const { return Id >= FirstSuperWeaponId && Id < FirstBulletId; }
    bool IsBullet() const { return Id == DefaultBulletId || (Id >= FirstBulletId && Id < FirstSkillId); }
    bool IsSkill() const { return Id >= FirstSkillId && Id <= LastSkillId; }
    /// Whether it is a bullet that the player may select at that level.
    bool IsOwnedBullet(int level) const { return IsBullet() && (Id == DefaultBulletId || level > 0); }

    int MaxLevel() const { return static_cast<int>(PriceSteps.size()); }
    /// Whether there is a step up from `level` that `coins` pay for.
    bool IsAffordable(int level, int coins) const { return level < MaxLevel() && coins >= PriceSteps.at(level); }

    /// The stored keys of the level bought, and of the mark that any was.
    std::string LevelKey() const { return "UPGRADE_" + std::to_string(Id); }
    std::string UnlockKey() const { return "UNLOCKED_" + Key; }
    /// Held to the levels there are.
    int StoredLevel() const;

    int Id = 0;
    std::string Name;
    std::string Explaination;
    int TypeId = 0; ///< the list of the upgrade screen; 4 shares list 1
    engine::SpriteRef Image;
    std::string unit;
    std::vector<int> PriceSteps; ///< coins, from each level to the next
    std::vector<int> Value;      ///< at each level, from 0
    int PricePerItem = 0;        ///< coins for one use
    std::string Key;             ///< the stored key of the remaining uses
};

using UpgradeRef = std::shared_ptr<const UpgradeDefinition>;
