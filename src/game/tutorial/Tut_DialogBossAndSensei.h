#pragma once

#include <string>

#include "game/core/Prelude.h"

namespace engine {
class Text;
}

/// The box in which the mentor, and later Zezuze, speak in the tutorial, and the mentor in the hangar.
class Tut_DialogBossAndSensei final : public Behaviour {
public:
    static constexpr std::string_view senseiName = "Hoshel-Sensei";
    static constexpr std::string_view bossName = "Zezuze";

    static void Describe(TypeInfo<Tut_DialogBossAndSensei>& type);

    /// Prepares a line, from 0 to 8, for the box's arrival clip to type.
    void DetermineDialogProperties(int number);

private:
    static constexpr float letterPause = 0.035f;

    void OnCreate() override;
    void ShowName() const;

    Routine TypeTextBoss();
    /// By the wall clock, since the game all but stands still during the lesson.
    Routine TypeForcedText();
    Routine TypeTextSenseiShop();

    std::string_view currentName = senseiName;
    Handle<Text> BossMessageText;
    std::string message;
};
