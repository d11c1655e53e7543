/*
 * Coroutines that wait in game time, and the registration of the timed destroyer.
 */
#include "game/core/Delays.h"

const Registered<DestroyObject> registered;

Routine WaitUtils::Wait(float delay) {
    co_await Seconds(delay);
}

Routine WaitUtils::WaitToDo(float delay, std::function<void()> action) {
    co_await Seconds(delay);
    if (action) action();
}
