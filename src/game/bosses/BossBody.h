#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "game/core/Prelude.h"

namespace engine {
class ClipPlayer;
class Image;
class Text;
} // namespace engine

/// The root of a boss, and what its parts share: the health bar, the three waves in which they are armed, the way in
/// and the way out. Its first child carries the clips.
class BossBody : public Behaviour {
public:
    static void Describe(TypeInfo<BossBody>& type);

    // The way in, by messages from the stage builder and from the arrival clip.
    void GetAvailableTerrainType() const;
    void AdjustSpeed() { StartRoutine(AdjustCameraSpeedForBoss()); }
    void SetCameraOffsetY();
    /// Arms the first wave.
    virtual void FireAway();

    // Called by the parts.
    virtual void SetHealthBar();
    virtual void EnableSecondWave() { StartRoutine(EnableSecondWaveCoroutine()); }
    virtual void EnableThirdWave() { StartRoutine(EnableThirdWaveCoroutine()); }
    virtual void DestroyBoss();

    int bossLevel = 1;
    int health = 400;
    int healthStart = 0;
    int mainGunHealth = 0;
    int currentWave = 0; ///< parts of the armed wave that are still alive
    int leftWingCount = 0, rightWingCount = 0;

protected:
    struct WaveSizes {
        int first, second, third;
        int perWing;
    };
    /// The health of one kind of part, and how many of that kind a boss has.
    struct PartKind {
        int* health;
        int count;
    };

    void OnStart() override;

    /// The stage that the boss's health and paint go by.
    virtual int Stage() const;
    /// All but the main gun.
    virtual std::vector<PartKind> PartKinds() = 0;
    virtual WaveSizes Waves() const = 0;
    virtual void Tint(const Color& color) = 0;
    virtual std::string_view MovementClip() const { return "BossPlaneMovement1"; }
    virtual void StartMovementSound() {}
    virtual void StopMovementSound() = 0;
    virtual void ArmFirstWaveEntry(int index);
    /// Starts what is seen of the death, and calls HandBackAfter.
    virtual void Fall() = 0;

    /// The parts of this level, in the order of their waves.
    const std::vector<Handle<Object>>& Parts() const;
    void ArmSecondWave();
    void ArmThirdWave();
    /// The death, without its effect on the bar and the back key.
    void Die();
    void HandBackAfter(float seconds);
    Handle<ClipPlayer> Clips() const;

    /// Tints the sprites at some paths.
    static void Paint(Object& holder, std::initializer_list<std::string_view> paths, const Color& color);

    int cameraOffsetY = 0;
    bool bossCanMove = false; ///< it keeps its height above the camera
    float healthFillRate = 1;
    Handle<Image> healthBar;

private:
    void OnLateUpdate() override;

    void ScaleHealth();
    Routine AdjustCameraSpeedForBoss();
    Routine EnableSecondWaveCoroutine();
    Routine EnableThirdWaveCoroutine();
    void Arm(int first, int count) const;
    Routine TurnOffDamageSprite();
    void StopBossExplosion();
    void BossDestroyed();
    void ResetCameraPosition();
    void StartLoadNewStage();

    int availableTerrainType = 0;
    float bgMovingSpeed = 4; ///< the scroll speed during the fight
    std::vector<Handle<Object>> TurretsLevel1, TurretsLevel2, TurretsLevel3;
    int turretsFirstWave = 0, turretsSecondWave = 0, turretsThirdWave = 0;
    int factorX = -20;  ///< a part's health for each level of the hero's main gun
    int factorY = 1300; ///< added to every part's health
    Handle<Object> camera;
    Handle<Text> healthText;
};
