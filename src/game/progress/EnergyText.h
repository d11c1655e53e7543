#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Prelude.h"

/// An energy bar with its figures and the countdown to the next refill, kept up to date while it is enabled.
class EnergyText final : public Behaviour {
public:
    static void Describe(TypeInfo<EnergyText>& type);

    void UpdateV() const;
    /// `timeLeft` is in seconds.
    void UpdateVCountDown(float timeLeft) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Handle<Text> text;
    Handle<Image> progress;
    Handle<Text> _countDownText;
};
