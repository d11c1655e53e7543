/*
 * Runs a skill from start to end: StartSkill sets a timer and hands over to the subclass's Begin,
 * and EndSkill, called by that timer or earlier, reports back and then calls End.
 */
#include "game/gameplay/skills/SkillBase.h"

#include "game/progress/UpgradesManager.h"

void SkillBase::Describe(TypeInfo<SkillBase>& type) {
    type.Field("upgradeDef", &SkillBase::upgradeDef);
    type.Field("duration", &SkillBase::duration);
    // The timer finds the method by this name, so it has to match the one in CallAfter and
    // CancelCall.
    type.Operation("EndSkill", &SkillBase::EndSkill);
}

void SkillBase::StartSkill(std::function<void()> whenEnded) {
    if (std::exchange(isStarted, true)) return;
    onEnded = std::move(whenEnded);
    CallAfter("EndSkill", duration);
    object->SetActive(true);
    Begin();
}

void SkillBase::EndSkill() {
    if (!std::exchange(isStarted, false)) return;
    CancelCall("EndSkill"); // or it would cut the next run short
    Log::Info("ENDDDD");
    // The callback is taken out before it is called, so one that it stores by starting the skill
    // again is not wiped.
    std::exchange(onEnded, {})();
    End();
}

int SkillBase::Damage() const {
    return UpgradesManager::Instance()->GetValueById(upgradeDef->Id);
}
