#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/core/Prelude.h"

namespace engine {
class Text;
} // namespace engine

/// The box in which the boss speaks. Each of the first nine stages has a boss of its own; later ones draw one of the
/// nine.
class DialogBoss final : public Behaviour {
public:
    static void Describe(TypeInfo<DialogBoss>& type);

    /// Which of the nine this stage's boss is, from 1.
    static int BossIndex();

    static inline int versionDialog = 0; ///< which of the stage's lines are spoken
    static inline int randomNumber = 1;  ///< the boss that was drawn

private:
    void OnCreate() override;
    Routine TypeTextBoss();

    float letterPause = 0.05f;
    Handle<Text> BossMessageText;
    std::string message;
};

/// Shows the face of this stage's boss in its object's image or sprite.
class BossPortrait final : public Behaviour {
public:
    static void Describe(TypeInfo<BossPortrait>& type);

private:
    void OnStart() override;

    std::vector<SpriteRef> faces; ///< of the nine, in order
};
