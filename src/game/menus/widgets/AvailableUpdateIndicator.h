/*
 * Remembers the last count for callers to read back, while SetAvailable alone changes the badge.
 */
#pragma once

#include "engine/ui/Text.h"
#include "game/core/Prelude.h"

/// A badge with a count, hidden at 0.
class AvailableUpdateIndicator final : public Behaviour {
public:
    static void Describe(TypeInfo<AvailableUpdateIndicator>& type);

    int Available() const { return available; }
    void SetAvailable(int count);

private:
    // This start value is not shown; the badge keeps its initial look until the first
    // SetAvailable.
    int available = 0;
    Handle<Object> indicatorRoot;
    Handle<Text> text;
};
