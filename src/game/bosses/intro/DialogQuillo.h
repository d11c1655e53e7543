#pragma once

#include <string>

#include "game/core/Prelude.h"

namespace engine {
class Text;
} // namespace engine

/// The box in which the hero answers the boss.
class DialogQuillo final : public Behaviour {
public:
    static void Describe(TypeInfo<DialogQuillo>& type);

    static inline bool dialogPressed = false; ///< the screen is held, so lines are typed fast
    static inline bool quilloCanSpeak = true; ///< the answer box may come in
    static inline bool noTutorial = true;     ///< the intro may call the boss

private:
    void OnStart() override;
    static void SetDialogPressed(bool pressed) { dialogPressed = pressed; }
    Routine TypeTextQuillo();

    float letterPause = 0.05f;
    Handle<Text> QuilloMessageText;
    std::string message;
};
