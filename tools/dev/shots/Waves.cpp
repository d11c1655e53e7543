/*
 * Pictures enemy waves, the warnings ahead of a wave, and rows of ground units beside their
 * wrecks. Watch sets the stage so that the hero cannot disturb the scene. A wave is then sent by
 * its path, while a garrison is spawned from a Lua fragment and half of it destroyed.
 */
#include "harness/Waves.h"

#include "Shots.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/enemies/Enemy.h"
#include "game/gameplay/hero/HeroController.h"
#include "harness/Flight.h"

namespace {

/// A flight in which the hero neither shoots nor is touched.
void Watch(harness::Game& game, std::string scene) {
    harness::OpenStage(game, 1, std::move(scene));
    harness::ClearSkies();
    harness::StartFlight(game);
    // Set after the flight has started, when the hero is there to be changed. With the collider
    // off nothing can hit the hero and cut the shot short.
    HeroController::Instance()->isShooting = false;
    HeroController::Instance()->object->Require<Collider>()->enabled = false;
    game.Run(1.5f); // for the clouds to part
}

/// A row of ground units, and above it a row of their wrecks.
dev::Shot Garrison(std::string name, const std::string& scene, const std::string& units) {
    return {std::move(name), [=](harness::Game& game) {
                Watch(game, scene);
                // The units are a list of quoted Lua names. Unit 1 stands at x = -10 and unit 5 at
                // x = 10, and odd ones are shifted by 4, so the row at 19 alternates between 23
                // and 19. The second row starts at 29.
                const Handle<Object> rows = game.Spawn(fmt::format(R"(
                    local ground = require "enemies.ground"
                    local rows = {{ name = "Rows" }}
                    for _, y in ipairs {{ 19, 29 }} do
                      for index, kind in ipairs {{ {} }} do rows[#rows + 1] = ground[kind] {{ 5 * index - 15, y + index % 2 * 4 }} end
                    end
                    return rows)",
                                                                   units));
                for (const Handle<Object>& unit : rows->Children()) unit->SetActive(true);
                game.Run(1);
                // The children follow the order of the Lua loops, so the second half is the upper
                // row. Of ten units, 5 to 9 are destroyed and 0 to 4 stay whole.
                for (int i = rows->ChildCount() / 2; i < rows->ChildCount(); ++i) {
                    rows->Child(i)->GetInChildren<Enemy>()->TakeDamage(Enemy::RammingDamage);
                }
                game.Run(1.4f);
            }};
}

const dev::ShotSet waves([](dev::Shots& shots) {
    std::size_t look = 0;
    for (const harness::Wave& wave : harness::AllWaves()) {
        // Scenes are dealt out in turn and start again after the last. Inserting a wave moves the
        // later ones to the next scene and so changes their pictures.
        const char* scene = harness::StageScenes.at(look++ % harness::StageScenes.size());
        // The wave is copied into the function, so the shot does not depend on the list it came
        // from.
        shots.push_back({"wave-" + wave.name, [=](harness::Game& game) {
                             Watch(game, scene);
                             harness::SendWave(wave.path);
                             game.Run(2.8f);
                         }});
    }
    for (const char* scene : harness::StageScenes) {
        shots.push_back({fmt::format("warning-{}", scene), [=](harness::Game& game) {
                             Watch(game, scene);
                             harness::SendWave("EnemyWaves/Intermediate/EnemyWaveIntermediate1");
                             game.Run(0.5f); // the first lane is lit, and its fireball is still out of sight
                         }});
    }
    shots.push_back(Garrison("wave-ground", "Wasteland", R"("turret", "tank", "wagon", "tower", "catapult")"));
    shots.push_back(Garrison("wave-ships", "Sea", R"("ship", "ship", "ship", "ship")"));
});

} // namespace
