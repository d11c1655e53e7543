/*
 * Keeps the energy, the place in the refill hour and the list of labels that show them. Time
 * reaches the energy by two paths: RefillClock counts single seconds while the game runs, and
 * Count adds a whole span at once, measured by the stored date after a start or by the uptime
 * clock after a sleep. The mark in countedUptime keeps CatchUp from adding the same stretch twice.
 */
#include "game/progress/EnergyManager.h"

#include "engine/services/DeviceServices.h"
#include "game/audio/SoundManager.h"
#include "game/progress/AdsController.h"
#include "game/progress/EnergyText.h"
#include "game/progress/StoredDate.h"

namespace {

const Registered<EnergyManager> registered;

constexpr std::string_view EnergyKey = "CurrentEnergy";
constexpr std::string_view LastUpdateKey = "LastUpdateTimeTicks";
constexpr std::string_view CounterKey = "StopApplicationTime";

constexpr int RefillSeconds = 3600;
/// A longer gap between two steps of the refill clock means that the device slept.
constexpr double LongestStepSeconds = 10;

} // namespace

void EnergyManager::Describe(TypeInfo<EnergyManager>& type) {
    type.Field("animator", &EnergyManager::animator);
    type.Operation("Open", &EnergyManager::Open);
    type.Operation("Close", &EnergyManager::Close);
}

void EnergyManager::OnCreate() {
    AbstractSingleton::OnCreate();
    if (Instance().Get() != this) return; // a spare copy must not save over the real one
    object->KeepAcrossScenes();
    // Set before the clock starts: if it stayed at 0, the first step would take all the uptime so
    // far for sleep.
    countedUptime = Service<Clock>().Uptime();
    if (Store::Has(EnergyKey)) Load();
    StartRoutine(RefillClock());
}

void EnergyManager::Load() {
    const DateTime now = DateTime::Now();
    const std::optional<DateTime> saved = ReadStoredDate(LastUpdateKey);
    // With no date, or a date of 0, the time away counts as none. A saved date that lies ahead of
    // the present gives a negative span, which the next line raises to 0.
    const DateTime lastUpdate = saved && saved->ticks != 0 ? *saved : now;
    const std::int64_t elapsed = std::max<std::int64_t>(now.ticks - lastUpdate.ticks, 0) / DateTime::TicksPerSecond;
    Log::Info("{}  |||", elapsed);
    currentEnergy = Store::GetIntWithin(EnergyKey, 0, MaxEnergy, MaxEnergy);
    startApplicationTime = Store::GetIntWithin(CounterKey, 0, RefillSeconds);
    // Needs both loaded values, since it adds to them, and must precede the save, which moves the
    // stored date to now.
    Count(elapsed);
    SaveEnergyData();
}

void EnergyManager::CatchUp() {
    const auto slept = static_cast<std::int64_t>(std::max(Service<Clock>().Uptime() - countedUptime, 0.0));
    // Advances by whole seconds only: of a gap of 12.7 seconds, 12 are counted and 0.7 is left for
    // the next call.
    countedUptime += static_cast<double>(slept);
    Count(slept);
}

// Adds a span to the refill hour and pays out each full hour in it. With 3000 seconds on the
// counter and 5000 more, 8000 holds two hours, so 40 energy is earned and 800 seconds stay on the
// counter.
void EnergyManager::Count(std::int64_t seconds) {
    const std::int64_t counted = startApplicationTime + seconds;
    const std::int64_t earned = counted / RefillSeconds * energyRecoveryRate;
    startApplicationTime = static_cast<int>(counted % RefillSeconds);
    // The limit is applied in 64 bits, before the cast, so that a very long absence cannot
    // overflow int.
    SetCurrentEnergy(static_cast<int>(std::min<std::int64_t>(currentEnergy + earned, MaxEnergy)));
}

Routine EnergyManager::RefillClock() {
    for (;;) {
        co_await RealSeconds(1);
        if (Service<Clock>().Uptime() - countedUptime > LongestStepSeconds) {
            CatchUp();
            SaveEnergyData();
        } else {
            CountSecond();
        }
    }
}

void EnergyManager::CountSecond() {
    // Moves the mark along, so that CatchUp adds only the time after this step.
    countedUptime = Service<Clock>().Uptime();
    if (++startApplicationTime > RefillSeconds) {
        startApplicationTime = 0;
        SetCurrentEnergy(currentEnergy + energyRecoveryRate);
        Log::Info("Energy refilled to {}", currentEnergy);
    } else {
        UpdateCountDownTexts(static_cast<float>(RefillSeconds - startApplicationTime));
    }
    WriteStoredDate(LastUpdateKey, DateTime::Now());
}

void EnergyManager::SetCurrentEnergy(int value) {
    currentEnergy = std::clamp(value, 0, MaxEnergy);
    UpdateTexts();
}

void EnergyManager::PerformAction(int energyCost) {
    if (currentEnergy < energyCost) {
        Log::Info("Not enough energy to perform this action.");
        return;
    }
    // The counter also runs while the energy is full. Restarting it at the first spend makes the
    // player wait a full hour, not just the rest of one already under way.
    if (currentEnergy >= MaxEnergy) startApplicationTime = 0;
    currentEnergy -= energyCost;
    SaveEnergyData();
}

void EnergyManager::Charge() {
    AdsController::Instance()->ShowRewardAds([energy = Handle(this)](bool rewarded) {
        if (!rewarded) return;
        energy->SetCurrentEnergy(energy->currentEnergy + chargeAmount);
        // The reward also restarts the refill hour. A video that was not rewarded changes neither
        // the energy nor the counter.
        energy->startApplicationTime = 0;
        energy->SaveEnergyData();
    });
}

void EnergyManager::SaveEnergyData() {
    Store::SetInt(EnergyKey, currentEnergy);
    WriteStoredDate(LastUpdateKey, DateTime::Now());
    Store::SetInt(CounterKey, startApplicationTime);
}

void EnergyManager::OnApplicationFocus(bool focused) {
    // Read before CatchUp, which may fill the energy to the top; that last gain still has to be
    // saved.
    const bool refilling = currentEnergy < MaxEnergy;
    if (focused) CatchUp();
    if (refilling) SaveEnergyData();
}

void EnergyManager::OnApplicationQuit() {
    CatchUp(); // the game may be closed while it is suspended
    SaveEnergyData();
}

void EnergyManager::RegisterEnergyText(Handle<EnergyText> energyText) {
    if (std::ranges::find(energyTexts, energyText) == energyTexts.end()) energyTexts.push_back(energyText);
    // Fills in the label at once, as the next change of energy may be long in coming.
    energyText->UpdateV();
}

void EnergyManager::UnregisterEnergyText(Handle<EnergyText> energyText) {
    std::erase(energyTexts, energyText);
}

void EnergyManager::UpdateTexts() const {
    for (const auto& energyText : energyTexts) energyText->UpdateV();
}

void EnergyManager::UpdateCountDownTexts(float timeLeft) const {
    for (const auto& energyText : energyTexts) energyText->UpdateVCountDown(timeLeft);
}

void EnergyManager::Open() const {
    animator->Play("SettingOpen");
    SoundManager::Instance()->Play_ButtonClick();
}

void EnergyManager::Close() const {
    animator->Play("SettingClose");
    SoundManager::Instance()->Play_ButtonClick();
}
