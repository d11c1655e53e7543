#pragma once

#include "game/gameplay/hero/Hero.h"
#include "game/gameplay/hero/HeroController.h"
#include "harness/BossFight.h"
#include "support/Count.h"
#include "support/GameTest.h"

/// A test in a real stage, against its boss.
class BossTest : public GameTest {
protected:
    /// The first stage of each kind of boss.
    static constexpr int Plane = 1, Ship = 2, Tank = 3;

    void Meet(int stage, int level) { boss = harness::MeetBoss(game, stage, level); }
    void ShootDownWave() { harness::ShootDownWave(game, *boss); }
    void ReachMainGun() { harness::ReachMainGun(game, *boss); }

    static Handle<BossPart> Part(std::string_view name) { return Scenes::At(name)->Require<BossPart>(); }
    static void Destroy(std::string_view name) { Part(name)->TakeDamage(Part(name)->health); }
    static bool Shows(std::string_view path) { return Scenes::At(path)->IsActive(); }

    /// Puts one of the hero's weapons on an object.
    Handle<Object> Strike(std::string_view tag, const Object& target) {
        const Handle<Object> weapon = game.Spawn(fmt::format(
            R"(return {{ name = "Weapon", tag = "{}", layer = "HeroWeapon", CircleCollider {{ radius = 0.1 }} }})",
            tag));
        weapon->SetParent(target.Parent()->Parent());
        weapon->SetPosition(target.Position());
        return weapon;
    }

    /// Scaled seconds until a condition holds.
    float TimeUntil(const std::function<bool()>& condition, float limit = 30) {
        const double start = Time::Now();
        EXPECT_TRUE(game.RunUntil(condition, limit));
        return static_cast<float>(Time::Now() - start);
    }

    static void KillHero() {
        Hero::Instance()->invincible = false;
        Hero::Instance()->TakeDamage(1'000'000);
    }

    Handle<BossBody> boss;
};
