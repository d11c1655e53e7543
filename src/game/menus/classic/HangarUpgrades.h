// What the hangar sells, at what prices, and how it explains each upgrade.
#pragma once

#include <array>
#include <string_view>

#include "game/progress/HeroRecords.h"

namespace Hangar {

/// In the order of the rows.
enum class Upgrade {
    // Health is 0 and the rest count up by one. These numbers index Offers, so a new upgrade goes
    // at the same place in both lists.
    Health,
    Armor,
    MainGun,
    WingGun,
    SideGun,
    Magnet,
    Shield,
    DoubleStars,
    Bomb,
    Tesla,
    Laser,
    Blades
};

// One more than Blades, which is 11. Raise it with each new upgrade: with too few entries in
// Offers the array is filled up with empty offers whose saved pointer is null, and with too many
// it does not compile.
inline constexpr int UpgradeCount = 12;
// Taken from the saved record, so a price table has one element for each step a level can take. At
// MaxLevel there is no next price, so check a level against it before indexing a table.
inline constexpr int MaxLevel = UpgradeLevelsRecord::MaxLevel;

/// Element n is the price of going from level n to n + 1.
using Prices = std::array<int, MaxLevel>;

// Going from level 0 to 1 costs 200 and from 3 to 4 costs healthPrice[3], 1100; the ten steps
// together cost 25250.
inline constexpr Prices healthPrice{200, 350, 700, 1100, 1600, 2200, 3000, 3900, 5200, 7000};
inline constexpr Prices armorPrice{200, 300, 600, 1000, 1500, 2000, 2700, 3500, 5000, 6500};
inline constexpr Prices mainGunPrice{200, 400, 800, 1400, 2100, 2900, 4000, 5100, 6300, 8000};
inline constexpr Prices wingGunPrice{200, 400, 700, 1300, 2000, 2800, 3800, 4900, 6100, 7700};
inline constexpr Prices sideGunPrice{200, 350, 600, 900, 1200, 1600, 2000, 2500, 3200, 4000};
inline constexpr Prices magnetPrice{150, 300, 450, 700, 1000, 1300, 1600, 1900, 2200, 2500};
// Copied from the magnet, as is the next table, so a change to magnetPrice reprices all three.
inline constexpr Prices shieldPrice = magnetPrice;
inline constexpr Prices doubleStarsPrice = magnetPrice;
inline constexpr Prices bombPrice{600, 800, 1000, 1300, 1700, 2200, 2700, 3400, 4500, 6000};
inline constexpr Prices teslaPrice{500, 750, 900, 1200, 1500, 2000, 2500, 3100, 3800, 5000};
// Follows teslaPrice in the same way.
inline constexpr Prices laserPrice = teslaPrice;
inline constexpr Prices bladesPrice{400, 600, 800, 1100, 1400, 1800, 2300, 2800, 3300, 4000};

struct Offer {
    Upgrade upgrade;
    std::string_view word; ///< in the names of its row's objects
    // A pointer to a member, so the same code can read or write any upgrade's level: for Magnet,
    // levels.*offer.saved is levels.magnet.
    int UpgradeLevelsRecord::*saved;
    Prices prices;
    // Empty for Health, whose entry stops at its prices, as is the description.
    std::string_view title;
    std::string_view description;
};

inline constexpr std::array<Offer, UpgradeCount> Offers{{
    {Upgrade::Health, "Health", &UpgradeLevelsRecord::health, healthPrice},
    {Upgrade::Armor, "Armor", &UpgradeLevelsRecord::armor, armorPrice, "Armor",
     "Plane body protection.\n\nUpgrade to increase endurance (resistance against attack)."},
    {Upgrade::MainGun, "MainGun", &UpgradeLevelsRecord::mainGun, mainGunPrice, "Main Gun",
     "Main weapon.\n\nUpgrade to increase damage and fire rate."},
    {Upgrade::WingGun, "WingGun", &UpgradeLevelsRecord::wingGun, wingGunPrice, "Wing Gun",
     "Two additional front guns.\n\nUpgrade to increase damage and fire rate."},
    {Upgrade::SideGun, "SideGun", &UpgradeLevelsRecord::sideGun, sideGunPrice, "Side Gun",
     "Two additional side guns.\n\nUpgrade to increase damage and fire rate."},
    {Upgrade::Magnet, "Magnet", &UpgradeLevelsRecord::magnet, magnetPrice, "Magnet",
     "<color=#0000ff>Automatic activation when collected</color>\n\n"
     "Attracts stars when collected, but has a short duration.\n\nUpgrade to extend duration."},
    {Upgrade::Shield, "Shield", &UpgradeLevelsRecord::shield, shieldPrice, "Shield",
     "<color=#0000ff>Automatic activation when collected</color>\n\n"
     "Protects plane from damage, but has a short duration.\n\nUpgrade to extend duration."},
    {Upgrade::DoubleStars, "DoubleStars", &UpgradeLevelsRecord::doubleStars, doubleStarsPrice, "Double Stars",
     "<color=#0000ff>Automatic activation when collected</color>\n\n"
     "Doubles the number of collected stars, but has a short duration.\n\nUpgrade to extend duration."},
    {Upgrade::Bomb, "Bomb", &UpgradeLevelsRecord::bomb, bombPrice, "Bomb",
     "<color=#0000ff>Manual activation</color>\n\n"
     "Unlock Bomb super weapon with large destructive power.\n\nUpgrade to increase damage."},
    {Upgrade::Tesla, "Tesla", &UpgradeLevelsRecord::tesla, teslaPrice, "Tesla",
     "<color=#0000ff>Manual activation</color>\n\n"
     "Unlock Tesla super weapon which electrifies everything in its range.\n\nUpgrade to increase damage."},
    {Upgrade::Laser, "Laser", &UpgradeLevelsRecord::laser, laserPrice, "Laser",
     "<color=#0000ff>Manual activation</color>\n\n"
     "Unlock Laser super weapon which cuts through all enemies.\n\nUpgrade to increase damage."},
    {Upgrade::Blades, "Blades", &UpgradeLevelsRecord::blades, bladesPrice, "Blades",
     "<color=#0000ff>Manual activation</color>\n\n"
     "Unlock Blades super weapon which circles around plane and provides additional damage.\n\n"
     "Upgrade to increase damage."},
}};

// A scoped enum does not convert to int by itself. Bomb gives 8.
constexpr int IndexOf(Upgrade upgrade) {
    return static_cast<int>(upgrade);
}

// Returns a reference into the constant table, so it stays valid and copies no prices. The index
// is not checked at run time, so pass a named enumerator.
constexpr const Offer& OfferOf(Upgrade upgrade) {
    return Offers[IndexOf(upgrade)];
}

} // namespace Hangar
