// Doing something after some seconds of game time.
#pragma once

#include <functional>

#include "game/core/Prelude.h"

namespace WaitUtils {

Routine Wait(float delay);
/// The action may be empty.
Routine WaitToDo(float delay, std::function<void()> action);

} // namespace WaitUtils

/// Destroys its object `time` seconds after its first update.
class DestroyObject final : public Behaviour {
public:
    static void Describe(TypeInfo<DestroyObject>& type) { type.Field("time", &DestroyObject::time); }

    float time = 3;

private:
    void OnStart() override { object->Destroy(time); }
};
