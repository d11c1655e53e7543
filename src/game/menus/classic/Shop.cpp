#include "game/menus/classic/Shop.h"

#include "game/progress/HeroRecords.h"

const Registered<Shop> registered;

void Shop::Describe(TypeInfo<Shop>& type) {
    type.Static(highScore, laserNumber, teslaNumber, bladesNumber, bombNumber, stars);
}

void Shop::LoadHeroState() {
    const HeroStateRecord record = HeroStateRecord::Read();
    stars = record.stars;
    highScore = record.highScore;
    laserNumber = record.laser;
    teslaNumber = record.tesla;
    bladesNumber = record.blades;
    bombNumber = record.bomb;
}

void Shop::SaveHeroState() {
    HeroStateRecord{stars, highScore, laserNumber, teslaNumber, bladesNumber, bombNumber}.Write();
    Store::Save();
}
