/*
 * Registers the hook components and lets a new toast take over.
 */
#include "game/core/Hooks.h"

const Registered<DebugView, ToastMessage, GlobalVariables> registered;

void ToastMessage::OnCreate() {
    if (instance) instance->Remove();
    instance = this;
}
