/*
 * Draws what EnergyManager holds and keeps no figures of its own. While enabled it is on the
 * manager's list, which calls UpdateV when the energy is set and UpdateVCountDown as the seconds
 * pass.
 */
#include "game/progress/EnergyText.h"

#include "game/progress/EnergyManager.h"

const Registered<EnergyText> registered;

void EnergyText::Describe(TypeInfo<EnergyText>& type) {
    type.Field("text", &EnergyText::text);
    type.Field("progress", &EnergyText::progress);
    type.Field("_countDownText", &EnergyText::_countDownText);
}

void EnergyText::OnEnable() {
    EnergyManager::Instance()->RegisterEnergyText(this);
}

void EnergyText::OnDisable() {
    if (const auto energy = EnergyManager::Instance()) energy->UnregisterEnergyText(this);
}

void EnergyText::UpdateV() const {
    const int energy = EnergyManager::Instance()->CurrentEnergy();
    text->text = fmt::format("{} / {}", energy, EnergyManager::MaxEnergy);
    // The cast comes first because whole-number division would give 0 below the maximum; 90 of 120
    // fills 0.75 of the bar.
    progress->fillAmount = static_cast<float>(energy) / EnergyManager::MaxEnergy;
}

void EnergyText::UpdateVCountDown(float timeLeft) const {
    const int seconds = static_cast<int>(timeLeft);
    // A full bar has no refill to wait for, so the countdown is hidden.
    _countDownText->object->SetActive(EnergyManager::Instance()->CurrentEnergy() < EnergyManager::MaxEnergy);
    // 1385 seconds read as 23m 5s.
    _countDownText->text = fmt::format("+{} in {}m {}s", EnergyManager::chargeAmount, seconds / 60, seconds % 60);
}
