#pragma once

#include "game/gameplay/enemies/waves/WaveChooser.h"

/// The wave chooser of the tutorial: all of them work through one fixed row of waves.
class Tut_SetEnemyWave final : public WaveChooser {
public:
    static void Describe(TypeInfo<Tut_SetEnemyWave>& type);

    /// Past the end of the row it sends nothing.
    void OnContactEnter(Collider& other) override;

    static constexpr std::array row{2, 1, 3, 4, 5, 6, 7, 8};
    static inline int currentIndex = 0; ///< the next entry of the row

private:
    std::string_view Folder() const override { return "TutorialEnemyWaves"; }
    std::string PickWave() override;
    bool TakesTint() const override;
    static std::string WaveOf(int number);

    int randomNumber = 0; ///< of the wave taken last
};
