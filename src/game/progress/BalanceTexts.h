// Labels that show a balance of the wallet for as long as they are enabled.
#pragma once

#include "engine/ui/Text.h"
#include "game/core/Prelude.h"

class BalanceText : public Behaviour {
protected:
    void OnCreate() override { text = object->Require<Text>(); }

    Handle<Text> text;
};

class CoinText final : public BalanceText {
    void OnEnable() override;
    void OnDisable() override;
};

class DiamondText final : public BalanceText {
    void OnEnable() override;
    void OnDisable() override;
};
