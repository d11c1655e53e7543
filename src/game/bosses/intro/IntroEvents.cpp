/*
 * Turns events of animation clips into steps of the boss's intro and arrival: boxes come in,
 * sounds play, and the stage builder is told to call the boss. The classes hold no state of their
 * own, but two of them first ask a static flag of DialogQuillo. The clips call the operations by
 * name, so a name changed in Describe has to be changed in the clips too.
 */
#include "game/bosses/intro/IntroEvents.h"

#include "game/audio/SoundManager.h"
#include "game/bosses/intro/DialogQuillo.h"
#include "game/bosses/intro/Dialogue.h"
#include "game/gameplay/stage/StageBuilder.h"

const Registered<BossReady, BossInterfaceArrivalAnimEvent, StartBossDialogAnimEvent, StartQuilloDialogAnimEvent,
                 SummonBossAnimEvent>
    registered;

void BossReady::Describe(TypeInfo<BossReady>& type) {
    type.Operation("Ready", &BossReady::Ready);
    type.Operation("BossPlaneArrival", &BossReady::BossPlaneArrival);
    type.Operation("BossPlaneMovement", &BossReady::BossPlaneMovement);
    type.Operation("StopPlaneMovementSound", &BossReady::StopPlaneMovementSound);
    type.Operation("SenseiExplanation", &BossReady::SenseiExplanation);
}

// The message goes to the parent because the boss itself is there; on a BossBody it arms the first
// wave.
void BossReady::Ready() {
    object->Parent()->Send("FireAway");
    SoundManager::Instance()->Play_BossMusic();
}

// Goes by the parent's name, as the next two do, so the same events stay silent for a boss without
// "Plane" in its name.
void BossReady::BossPlaneArrival() {
    if (IsOnPlane()) SoundManager::Instance()->Play_BossPlaneArrival();
}

void BossReady::BossPlaneMovement() {
    if (IsOnPlane()) SoundManager::Instance()->Play_BossPlaneMovement();
}

void BossReady::StopPlaneMovementSound() {
    if (IsOnPlane()) SoundManager::Instance()->Stop_BossPlaneMovement();
}

// Borrows the boss's box for the mentor, with a clip of its own.
void BossReady::SenseiExplanation() {
    Dialogue::BringIn(Dialogue::BossBox, "DialogArrivalSenseiShop");
}

void BossInterfaceArrivalAnimEvent::Describe(TypeInfo<BossInterfaceArrivalAnimEvent>& type) {
    type.Operation("BossInterfaceShow", &BossInterfaceArrivalAnimEvent::BossInterfaceShow);
    type.Operation("BossTimeSound", &BossInterfaceArrivalAnimEvent::BossTimeSound);
}

void BossInterfaceArrivalAnimEvent::BossInterfaceShow() {
    Dialogue::Play(Dialogue::BossPanel);
}

void BossInterfaceArrivalAnimEvent::BossTimeSound() {
    SoundManager::Instance()->Play_BossTime();
}

void StartBossDialogAnimEvent::Describe(TypeInfo<StartBossDialogAnimEvent>& type) {
    type.Operation("StartConversationBetweenBossAndQuillo",
                   &StartBossDialogAnimEvent::StartConversationBetweenBossAndQuillo);
}

// Calls the boss whatever noTutorial says, unlike SummonBoss below.
void StartBossDialogAnimEvent::StartConversationBetweenBossAndQuillo() {
    StageBuilder::Instance()->CallBoss();
}

void StartQuilloDialogAnimEvent::Describe(TypeInfo<StartQuilloDialogAnimEvent>& type) {
    type.Operation("StartQuilloAnswer", &StartQuilloDialogAnimEvent::StartQuilloAnswer);
}

// While quilloCanSpeak is false, neither the clip nor the sound of arrival is played.
void StartQuilloDialogAnimEvent::StartQuilloAnswer() {
    if (DialogQuillo::quilloCanSpeak) Dialogue::BringIn(Dialogue::QuilloBox, "DialogArrivalQuillo");
}

void SummonBossAnimEvent::Describe(TypeInfo<SummonBossAnimEvent>& type) {
    type.Operation("SummonBoss", &SummonBossAnimEvent::SummonBoss);
}

void SummonBossAnimEvent::SummonBoss() {
    if (DialogQuillo::noTutorial) StageBuilder::Instance()->CallBoss();
}
