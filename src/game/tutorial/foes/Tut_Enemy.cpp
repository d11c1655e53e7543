#include "game/tutorial/foes/Tut_Enemy.h"

#include "engine/audio/AudioSource.h"
#include "game/gameplay/enemies/EnemyBullet.h"
#include "game/gameplay/enemies/special/TargetPlane.h"
#include "game/gameplay/enemies/waves/EnemySpawn.h"
#include "game/tutorial/hero/Tut_PlaneManager.h"
#include "game/tutorial/hero/Tut_QuilloPlane.h"
#include "game/tutorial/stage/Tut_LevelGenerator.h"

/// A shot that is aimed at the hero's own depth.
class Tut_EnemyBullet final : public EnemyBullet {
private:
    Vec3 TargetPosition() const override { return Tut_PlaneManager::Instance()->object->Position(); }
};

/// A turning gun that steps from its rotation in the world.
class Tut_TargetPlane final : public TargetPlane {
private:
    Quat CurrentRotation() const override { return object->Rotation(); }
};

class Tut_EnemySpawn final : public EnemySpawn {};

/// Has no fields and does nothing. The tutorial's shots carry it beside the EnemyDamage that says what they cost.
class Tut_EnemyDamage final : public Component {};

const Registered<Tut_Enemy, Tut_EnemyBullet, Tut_TargetPlane, Tut_EnemySpawn, Tut_EnemyDamage> registered;

void Tut_Enemy::Describe(TypeInfo<Tut_Enemy>& type) {
    type.Inherit<EnemyBase>();
    type.Field("AirBasicReference", &Tut_Enemy::AirBasicReference);
    type.Field("AirIntermediateReference", &Tut_Enemy::AirIntermediateReference);
    type.Field("AirAdvancedReference", &Tut_Enemy::AirAdvancedReference);
    type.Static(bulletIndex);
}

void Tut_Enemy::OnStart() {
    EnemyBase::OnStart();
    InitializeEnemyHealth();
    damage = Tut_LevelGenerator::currentStage * Tut_QuilloPlane::healthValues[1] / 20;
}

void Tut_Enemy::InitializeEnemyHealth() {
    health = HealthForHeroLevels();
    if (TypeOfEnemy == EnemyType::AirBasic) health += 10 + 5 * (static_cast<int>(AirBasicReference) / 2);
}

void Tut_Enemy::TakeRepeatedDamage(int amount) {
    Log::Info("Continuous damage: {}", amount);
    TakeDamage(amount);
}

void Tut_Enemy::SetRotorSound(bool on) {
    if (const Handle<AudioSource> rotor = object->Get<AudioSource>()) on ? rotor->Play() : rotor->Stop();
}
