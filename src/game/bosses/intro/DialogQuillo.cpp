/*
 * Types the hero's answer to the boss's taunt and then sends the box away. The version comes from
 * DialogBoss, so in stages 1 to 9 the answer fits the taunt.
 */
#include "game/bosses/intro/DialogQuillo.h"

#include "engine/ui/Text.h"
#include "game/bosses/intro/DialogBoss.h"
#include "game/bosses/intro/Dialogue.h"
#include "game/bosses/intro/Lines.h"
#include "game/gameplay/stage/LevelGenerator.h"

const Registered<DialogQuillo> registered;

void DialogQuillo::Describe(TypeInfo<DialogQuillo>& type) {
    type.Field("letterPause", &DialogQuillo::letterPause);
    type.Operation("TypeTextQuillo", &DialogQuillo::TypeTextQuillo);
    type.Operation("SetDialogPressed", &DialogQuillo::SetDialogPressed);
    type.Static(dialogPressed, quilloCanSpeak, noTutorial);
}

void DialogQuillo::OnStart() {
    dialogPressed = false; // the last stage may have been left in mid-dialogue
    // Goes by the stage and not by the drawn boss, so stage 12 gets the general answer whoever
    // speaks.
    message = Lines::Answer(LevelGenerator::currentStage, DialogBoss::versionDialog);
    QuilloMessageText = Scenes::At("QuilloMessageText")->Require<Text>();
    // TypeLine only appends, so text left in the label would stand before the answer.
    QuilloMessageText->text.clear();
}

Routine DialogQuillo::TypeTextQuillo() {
    co_await Dialogue::TypeLine(QuilloMessageText, message, letterPause);
    co_await Seconds(0.5f);
    Dialogue::Play(Dialogue::QuilloBox, "DialogDepartingQuillo");
}
