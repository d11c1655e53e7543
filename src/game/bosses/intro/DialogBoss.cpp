/*
 * Chooses the boss and the version of the lines for a stage's intro, and types the boss's taunt
 * before its box leaves. OnCreate makes the draws and keeps them in static members, which
 * BossPortrait and DialogQuillo use in their OnStart, so the draws have to come first.
 */
#include "game/bosses/intro/DialogBoss.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/bosses/BossRules.h"
#include "game/bosses/intro/Dialogue.h"
#include "game/bosses/intro/Lines.h"
#include "game/gameplay/stage/LevelGenerator.h"

const Registered<DialogBoss, BossPortrait> registered;

void DialogBoss::Describe(TypeInfo<DialogBoss>& type) {
    type.Field("letterPause", &DialogBoss::letterPause);
    type.Field("BossMessageText", &DialogBoss::BossMessageText);
    type.Operation("TypeTextBoss", &DialogBoss::TypeTextBoss);
    type.Static(versionDialog, randomNumber);
}

int DialogBoss::BossIndex() {
    return LevelGenerator::currentStage > LastDesignedStage ? randomNumber : LevelGenerator::currentStage;
}

void DialogBoss::OnCreate() {
    versionDialog = Random::Range(0, Lines::Versions);
    // Drawn before BossIndex is used below; the upper bound is left out, so the result is 1 to 9.
    if (LevelGenerator::currentStage > LastDesignedStage) randomNumber = Random::Range(1, LastDesignedStage + 1);
    Scenes::At("BossNameText")->Require<Text>()->text = Lines::BossName(BossIndex());
    message = Lines::Taunt(BossIndex(), versionDialog);
}

Routine DialogBoss::TypeTextBoss() {
    co_await Dialogue::TypeLine(BossMessageText, message, letterPause);
    co_await Seconds(1);
    Dialogue::Play(Dialogue::BossBox, "DialogDepartingBoss");
}

void BossPortrait::Describe(TypeInfo<BossPortrait>& type) {
    type.Field("faces", &BossPortrait::faces);
}

void BossPortrait::OnStart() {
    // An Image is preferred; without one the object must have a SpriteRenderer.
    const Handle<Image> image = object->Get<Image>();
    SpriteRef& shown = image ? image->sprite : object->Require<SpriteRenderer>()->sprite;
    // Boss 3 shows faces[2]; a list that is too short throws.
    shown = faces.at(DialogBoss::BossIndex() - 1);
}
