/*
 * Counts a shown number toward a target over a set time, one step a frame. Run sets the target and
 * restarts the clock, and a count already under way picks up both.
 */
#include "game/ui/widgets/NumberRunText.h"

const Registered<NumberRunText> registered;

void NumberRunText::Describe(TypeInfo<NumberRunText>& type) {
    type.Field("_duration", &NumberRunText::_duration);
    type.Operation("Run", &NumberRunText::Run);
}

void NumberRunText::SetCurrentValue(int value) {
    _currentValue = value;
    RefreshNumberText(value);
}

void NumberRunText::RefreshNumberText(int value) {
    std::string text = std::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    // Goes from the right: 1234567 gets commas at 4 and then 1, giving 1,234,567. Stopping at the
    // first digit keeps -123 from becoming -,123.
    for (auto at = std::ssize(text) - 3; at > firstDigit; at -= 3) text.insert(at, ",");
    SetText(std::move(text));
}

void NumberRunText::Run(int number) {
    _toValue = number;
    if (!_actionRun) _actionRun.emplace(_duration, Common::Utils::TweenType::Sine_EaseOut);
    _actionRun->Reset();
    if (!counting) counting = StartRoutine(Count());
}

void NumberRunText::Stop() {
    StopAllRoutines();
    // _duration is read when the action is created, so the next Run after a stop takes its present
    // value.
    _actionRun.reset();
}

Routine NumberRunText::Count() {
    _fromValue = _currentValue;
    while (_actionRun && !_actionRun->IsFinished()) {
        const double progress = Clamp01(_actionRun->Step(Time::Delta()));
        const auto value = static_cast<int>(std::ceil(std::lerp(_fromValue, _toValue, progress)));
        if (value != _currentValue) SetCurrentValue(value);
        co_await NextFrame();
    }
    SetCurrentValue(_toValue);
}
