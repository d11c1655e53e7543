// The arithmetic of boss fights.
#pragma once

/// Up to this stage every boss is as it was built. Later ones are repainted, tougher, and armed at random.
inline constexpr int LastDesignedStage = 9;

/// How the health of a boss's parts follows the stage and the hero's main gun. A base of 0 is an absent part, and stays
/// 0.
struct HealthScaling {
    constexpr int Part(int base) const { return base == 0 ? 0 : base + factorX * mainGunLevel + Grown(1); }
    constexpr int MainGun(int base) const { return base == 0 ? 0 : base + factorX * mainGunLevel + Grown(1.5f); }

    int factorX;
    int factorY;
    int mainGunLevel;
    int stage;

private:
    constexpr int Grown(float weight) const {
        const float extra = weight * static_cast<float>(factorY);
        return static_cast<int>(stage > LastDesignedStage ? extra * static_cast<float>(stage) / LastDesignedStage
                                                          : extra);
    }
};

/// The damage of a boss's shot.
constexpr int StageDamage(int stage, int base) {
    return stage * 10 + base;
}

constexpr bool IsBossLevel(int level) {
    return level >= 1 && level <= 3;
}

/// The row of a table by boss level. A level that is not 1 or 2 takes the last.
template <class Table>
constexpr const auto& ForLevel(const Table& table, int level) {
    return table[IsBossLevel(level) ? level - 1 : 2];
}
