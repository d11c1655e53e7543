// What the clips of a boss's intro and arrival call at their events.
#pragma once

#include "game/core/Prelude.h"
#include "game/gameplay/Names.h"

/// On the animated child of a boss, and on the mentor's panel in the hangar.
class BossReady : public Behaviour {
public:
    static void Describe(TypeInfo<BossReady>& type);

    /// The boss has arrived, and the fight begins.
    void Ready();
    void BossPlaneArrival();
    void BossPlaneMovement();
    void StopPlaneMovementSound();
    static void SenseiExplanation();

private:
    bool IsOnPlane() const { return NameContains(*object->Parent(), "Plane"); }
};

class BossInterfaceArrivalAnimEvent final : public Behaviour {
public:
    static void Describe(TypeInfo<BossInterfaceArrivalAnimEvent>& type);

    static void BossInterfaceShow();
    static void BossTimeSound();
};

class StartBossDialogAnimEvent final : public Behaviour {
public:
    static void Describe(TypeInfo<StartBossDialogAnimEvent>& type);

    static void StartConversationBetweenBossAndQuillo();
};

class StartQuilloDialogAnimEvent final : public Behaviour {
public:
    static void Describe(TypeInfo<StartQuilloDialogAnimEvent>& type);

    static void StartQuilloAnswer();
};

class SummonBossAnimEvent final : public Behaviour {
public:
    static void Describe(TypeInfo<SummonBossAnimEvent>& type);

    static void SummonBoss();
};
