// The two saved records of the hangar's side of the progress. Each is one stored text: numbers joined by "#", every one
// shifted by an offset of its own. A missing or malformed field reads as 0. No write forces the store to disk.
#pragma once

#include <string_view>

struct HeroStateRecord {
    static constexpr std::string_view Key = "h7xQm2Lc";

    /// Reads this record alone, whether or not the levels are stored.
    static HeroStateRecord Read();
    void Write() const;

    bool operator==(const HeroStateRecord&) const = default;

    int stars = 0;
    int highScore = 0;
    int laser = 0; ///< uses left, like the next three
    int tesla = 0;
    int blades = 0;
    int bomb = 0;
};

struct UpgradeLevelsRecord {
    static constexpr std::string_view Key = "u4Tn9bWe";
    static constexpr int MaxLevel = 10;

    static UpgradeLevelsRecord Read();
    void Write() const;

    bool operator==(const UpgradeLevelsRecord&) const = default;

    int health = 0;
    int armor = 0;
    int mainGun = 0;
    int wingGun = 0;
    int sideGun = 0;
    int magnet = 0;
    int shield = 0;
    int doubleStars = 0;
    int laser = 0;
    int tesla = 0;
    int blades = 0;
    int bomb = 0;
};

struct HeroRecords {
    /// Only the levels' record counts for this.
    static bool AreStored();
    /// Both records when they are stored; otherwise `defaults`, which are written at once.
    static HeroRecords Read(const HeroRecords& defaults);

    HeroStateRecord state;
    UpgradeLevelsRecord levels;
};
