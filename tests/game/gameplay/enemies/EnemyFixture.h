#pragma once

#include "engine/animation/ClipPlayer.h"
#include "game/audio/SoundManager.h"
#include "game/gameplay/enemies/Enemy.h"
#include "game/gameplay/enemies/EnemyBullet.h"
#include "harness/Waves.h"
#include "support/Count.h"
#include "support/FlightTest.h"

/// A stage that waits at its start: nothing scrolls, the hero holds his fire, and the camera is at y = 0.
class EnemyFixture : public FlightTest {
protected:
    void SetUp() override { Open(); }

    /// An enemy that stays where it is put. Its death clip does nothing, so that only its own rules are at work.
    Handle<Enemy> SpawnEnemy(Vec2 place, std::string_view fields = "") {
        const Handle<Object> holder = game.Spawn(fmt::format(R"(
            local parts = require "enemies.parts"
            return {{ name = "Holder", position = {{ {}, {} }}, ClipPlayer {{ clips = {{ Death = {{ length = 9 }} }} }},
              parts.body(Enemy {{ {} }}, {{ art = "mine", radius = 1 }}) }})",
                                                             place.x, place.y, fields));
        game.Step();
        return holder->GetInChildren<Enemy>();
    }

    Handle<Object> SpawnWeapon(std::string_view tag, Vec2 place, std::string_view components = "") {
        return game.Spawn(fmt::format(R"(return {{ name = "Weapon", tag = "{}", layer = "HeroWeapon",
                                           position = {{ {}, {} }}, CircleCollider {{}}, {} }})",
                                      tag, place.x, place.y, components));
    }

    Handle<Object> Send(std::string_view wave) { return harness::SendWave(fmt::format("EnemyWaves/{}", wave)); }

    static void Kill(Handle<Enemy> enemy) { enemy->TakeDamage(enemy->health + 1); }

    static int BulletsInFlight() {
        return static_cast<int>(
            std::ranges::count_if(Scenes::FindAllByType<EnemyBullet>(), [](auto each) { return !each->available; }));
    }
};
