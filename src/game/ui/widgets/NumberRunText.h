#pragma once

#include <optional>
#include <string>

#include "engine/ui/Text.h"
#include "game/core/ActionEaseInterval.h"
#include "game/core/Prelude.h"

/// Shows a number, in groups of three digits, in the text on its object, and counts it to new values.
class NumberRunText final : public Behaviour {
public:
    static void Describe(TypeInfo<NumberRunText>& type);

    void SetCurrentValue(int value);
    /// Shows a value without making it the current one.
    void RefreshNumberText(int value);
    void SetText(std::string text) { _numberText->text = std::move(text); }
    /// A count that is running starts its time again, from where it began, toward the new number.
    void Run(int number);
    void Stop();

private:
    void OnCreate() override { _numberText = object->Require<Text>(); }
    Routine Count();

    float _duration = 1; ///< seconds
    Handle<Text> _numberText;
    int _currentValue = 0;
    int _fromValue = 0;
    int _toValue = 0;
    std::optional<Common::Utils::ActionEaseInterval> _actionRun;
    RoutineHandle counting;
};
