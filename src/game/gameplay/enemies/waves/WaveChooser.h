#pragma once

#include "engine/render/Sprite.h"
#include "game/core/Prelude.h"
#include "game/gameplay/enemies/waves/WaveRules.h"

/// A point on a terrain piece that sends in a wave when the spawn line reaches it, painted to suit the hero's strength.
/// Stages and the tutorial each pick the wave in their own way.
class WaveChooser : public Behaviour {
public:
    void OnContactEnter(Collider& other) override;

    /// Loads the next wave, puts it here and tints it.
    void SetEnemyFromPrefab();
    /// Picks the next wave and returns its path below the folder of waves.
    std::string SetNameOfEnemy();
    /// Draws a tint for the wave picked last.
    WaveTint SetTypeAndColor() const;

    Handle<Object> EnemyWave; ///< the wave that it loaded last
    std::string wavePath;     ///< that wave's template, below the resource folder

protected:
    /// The template of a wave, from its path below the folder of waves.
    std::string PathOf(std::string_view wave) const;
    virtual std::string_view Folder() const = 0;
    virtual std::string PickWave() = 0;
    /// Whether the wave picked last takes a tint.
    virtual bool TakesTint() const = 0;

    // As they stood at the last pick.
    int currentStage = 0;
    int currentTerrainInStage = 0;

private:
    /// The sprites of one strength of plane.
    struct Airframe {
        std::array<SpriteRef, 3> bodies; ///< by colour
        SpriteRef hit;
    };

    void OnStart() override;
    void Paint(const WaveTint& tint) const;

    std::array<Airframe, 3> airframes;
};
