#pragma once

#include "game/core/Prelude.h"

/// What a boss's main gun fires: its regular volley, and its unique weapon, whose kind is told by its template's name.
class MainGunFireEvent final : public Behaviour {
public:
    static void Describe(TypeInfo<MainGunFireEvent>& type);

    /// Asks for a regular volley.
    void Fire();
    /// One attack with the unique weapon, if a boss of `bossLevel` can use it.
    void UniqueFire() { StartRoutine(FireUnique()); }

    // At the main gun's destruction.
    void TurnOffLasers();
    void DisableUniqueWeapon() { StartRoutine(DisableUnique()); }

    Handle<Object> uniqueWeapon;
    Handle<Object> gun;        ///< the latest copy of the unique weapon
    Handle<Object> gunRegular; ///< the latest volley
    int bossLevel = 1;
    int regularDamage = 0;
    int uniqueDamage = 0;
    bool dontFire = false; ///< the next volley is skipped
    bool thirdWaveEnabled = false;

private:
    enum class Lasers { None, Out, Withdrawn };

    void OnStart() override;
    /// Writes the damages into the templates, from which every copy takes them.
    void SetDamage();
    Routine FireAll();
    Routine FireUnique();
    Routine DisableUnique();

    /// Makes `gun` a new copy of the unique weapon, at an offset from this object.
    Handle<Object> Deploy(Vec3 offset, Handle<Object> parent = {});
    Routine FireWaves();
    /// Lets the pieces of a weapon go one after another, each turned at random by up to `scatter` degrees.
    Routine LaunchPieces(Handle<Object> weapon, int scatter);
    Routine FireLasers(bool reversible);
    Routine RotateLaser();
    void RetractLasers() const;

    Handle<Object> mainGunWeapon;
    float speed = 1; ///< of the volley's clip
    int numberOfAttacks = 1;
    int numberOfAttacksUnique = 1;
    Lasers lasers = Lasers::None;
    bool stopRotate = false;
    int laserRotationAngle = 45; ///< degrees a second
};
