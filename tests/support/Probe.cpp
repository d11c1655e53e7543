/*
 * Writes each callback into one shared journal, so that a test can compare the order of events
 * across objects as a single string. Describe makes the fields and operations known by name, and
 * the optional functions let a test act from inside a callback.
 */
#include "support/Probe.h"

#include "engine/physics/Collider.h"

const Registered<Probe> registered;

void Probe::Describe(TypeInfo<Probe>& type) {
    type.Field("amount", &Probe::amount);
    type.Field("other", &Probe::other);
    type.Field("onPoke", &Probe::onPoke);
    type.Operation("Note", &Probe::Note);
    type.Operation("Ping", &Probe::Ping);
    type.Operation("Linger", &Probe::Linger);
    type.Static(journal, shared);
}

void Probe::Note(std::string_view what) {
    journal += fmt::format("{}{}.{}", journal.empty() ? "" : " ", object->name, what);
}

void Probe::Ping() {
    // Noted first, so anything that onPing causes comes later in the journal.
    Note("ping");
    if (onPing) onPing();
}

Routine Probe::Linger() {
    Note("begin");
    co_await Seconds(0.5f);
    Note("end");
}

void Probe::OnUpdate() {
    if (onUpdate) onUpdate();
}

void Probe::OnContactEnter(Collider& with) {
    Note("enter:" + with.object->name);
    if (onEnter) onEnter();
}
