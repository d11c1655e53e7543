#pragma once

#include "game/gameplay/enemies/waves/WaveChooser.h"

/// The wave chooser of the stages: it draws at random from what the stage and the distance flown allow.
class SetEnemyWave final : public WaveChooser {
public:
    static void Describe(TypeInfo<SetEnemyWave>& type);

    void OnContactEnter(Collider& other) override;

    static inline int randomNumber = 0;    ///< the template number of the latest draw of any chooser
    static inline int randomNumberOld = 0; ///< what the next draw must differ from

private:
    std::string_view Folder() const override { return "EnemyWaves"; }
    std::string PickWave() override;
    bool TakesTint() const override { return IsTinted(randomLevelOfEnemy, TemplateNumber()); }
    /// The shared number may come from a class with more templates than this chooser's.
    int TemplateNumber() const { return std::clamp(randomNumber, 1, WaveCount(randomLevelOfEnemy)); }

    WaveClass randomLevelOfEnemy = WaveClass::Advanced; ///< of this chooser's latest draw
};
