#pragma once

#include <cstdint>
#include <vector>

#include "engine/animation/Animator.h"
#include "game/core/Singletons.h"

class EnergyText;

/// The energy that entering a stage costs. It refills with every hour of real time, whether the game runs or not.
class EnergyManager final : public Core::Singleton::AbstractSingleton<EnergyManager> {
public:
    static constexpr int MaxEnergy = 120;
    static constexpr int chargeAmount = 20; ///< for a video

    static void Describe(TypeInfo<EnergyManager>& type);

    int CurrentEnergy() const { return currentEnergy; }
    /// Clamps the value and shows it, but does not save.
    void SetCurrentEnergy(int value);
    /// Spends energy, if there is enough.
    void PerformAction(int energyCost);
    /// Offers a video, and refills when it has been watched.
    void Charge();
    void SaveEnergyData();

    void RegisterEnergyText(Handle<EnergyText> energyText);
    void UnregisterEnergyText(Handle<EnergyText> energyText);
    void UpdateTexts() const;
    void UpdateCountDownTexts(float timeLeft) const;

    void Open() const;
    void Close() const;

    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    static constexpr int energyRecoveryRate = 20; // an hour

    void OnCreate() override;
    /// Counts the time away since the last save, by the date and time.
    void Load();
    /// Counts the time for which the refill clock stood still because the device slept, by the uptime clock, which
    /// setting the date and time does not move.
    void CatchUp();
    void Count(std::int64_t seconds);
    Routine RefillClock();
    void CountSecond();

    int currentEnergy = MaxEnergy;
    int startApplicationTime = 0; // seconds into the refill hour
    std::vector<Handle<EnergyText>> energyTexts;
    Handle<Animator> animator;
    double countedUptime = 0; // the uptime clock's seconds, counted up to here
};
