/*
 * Sends in a wave when the "Spawn" collider touches this object. OnStart collects the body and hit
 * sprites; on contact, SetNameOfEnemy stores the stage and the pieces passed and lets the subclass
 * pick, the template is instantiated here, and Paint swaps its sprites if TakesTint agrees. The
 * pick has to come first, because both the tint and TakesTint rely on what it stored.
 */
#include "game/gameplay/enemies/waves/WaveChooser.h"

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/gameplay/hero/Hero.h"
#include "game/gameplay/stage/StageBuilder.h"

void WaveChooser::OnStart() {
    const auto spriteOf = [](const std::string& name) { return Scenes::At(name)->Require<SpriteRenderer>()->sprite; };
    int strength = 1;
    for (Airframe& airframe : airframes) {
        for (const auto colour : {WaveTint::Blue, WaveTint::Yellow, WaveTint::Orange}) {
            airframe.bodies[colour] = spriteOf(WaveTint{colour, strength}.Name());
        }
        // Raised after use, so airframes[0] gets the sprites of strength 1 and airframes[2] those
        // of strength 3.
        airframe.hit = spriteOf(fmt::format("Enemy{}Hit", strength++));
    }
}

void WaveChooser::OnContactEnter(Collider& other) {
    if (other.object->tag == "Spawn") SetEnemyFromPrefab();
}

void WaveChooser::SetEnemyFromPrefab() {
    wavePath = PathOf(SetNameOfEnemy());
    EnemyWave = Resources::Load(wavePath)->Instantiate(object->Position());
    const WaveTint tint = SetTypeAndColor();
    if (TakesTint()) Paint(tint);
}

std::string WaveChooser::PathOf(std::string_view wave) const {
    return fmt::format("{}/{}", Folder(), wave);
}

std::string WaveChooser::SetNameOfEnemy() {
    currentStage = StageBuilder::Instance()->Stage();
    currentTerrainInStage = StageBuilder::Instance()->TerrainsPassed();
    return PickWave();
}

WaveTint WaveChooser::SetTypeAndColor() const {
    const int heroStrength = Hero::Instance()->State().enemyLevelIndex;
    // The draw excludes its upper end: a hero strength of 10 gives a roll from 10 to 19.
    return TintFor(currentStage, heroStrength + Random::Range(0, heroStrength));
}

void WaveChooser::Paint(const WaveTint& tint) const {
    const Airframe& airframe = airframes.at(tint.strength - 1);
    for (const Handle<Object>& member : EnemyWave->Children()) {
        // Relies on the layout of tinted templates: the body sits two levels below the member, and
        // the body's second child shows the hit sprite.
        const Handle<Object> body = member->Child(0)->Child(0);
        body->Require<SpriteRenderer>()->sprite = airframe.bodies[tint.colour];
        body->Child(1)->Require<SpriteRenderer>()->sprite = airframe.hit;
    }
}
