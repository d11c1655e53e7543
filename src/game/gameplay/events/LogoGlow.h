#pragma once

#include "game/core/Prelude.h"

/// Receives the clip events of the logo, the loading doors, the comic and the special enemies. The enemies' events
/// find their way about by the layouts of `assets/lib/enemies`.
class LogoGlow final : public Behaviour {
public:
    static void Describe(TypeInfo<LogoGlow>& type);

    /// Silences the effects until the doors open.
    static void Glow();
    /// Also ends the launch: see World::FinishLaunch.
    static void OpenDoor();
    static void Clouds();
    /// Fades the comic out and returns to the menu.
    static Routine EndComic();

    void DestroyEnemy() { object->Destroy(); }
    void DestroyEnemyKamikaze() { object->Parent()->Destroy(); }
    void DeactivateKamikaza();
    void MineExplode();
    void JetPackDeath();

    // Each lets go of the next rocket or bullet, if the enemy that carries it is still alive.
    void HommingParent();
    void HommingParentHelicopter();
    void LongBulletParent();

private:
    static void DescribeSharedSounds(TypeInfo<LogoGlow>& type);
    static void DescribeOwnSounds(TypeInfo<LogoGlow>& type);

    void OnStart() override;

    void PlayOwnSound();
    void StopOwnSound();
    void PlayParentSound();
    void StopParentSound();
    void StopChildSound();
    void GoblinJetpackTesla();
};
