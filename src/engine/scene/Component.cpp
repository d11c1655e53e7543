/*
 * Drives a component's life from three facts: whether it is enabled, whether its object is active
 * and whether it is finished. Refresh compares them with what has already run and makes the
 * callbacks that are due.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Hierarchy.h"
#include "engine/scene/TypeInfo.h"
#include "engine/scene/World.h"

namespace engine {

Component::Switch& Component::Switch::operator=(bool value) {
    if (on != value) {
        on = value;
        owner.Refresh();
    }
    return *this;
}

void Component::DescribeSwitch(TypeInfo<Component>& type) {
    type.Property(
        "enabled", [](const Component& self) -> bool { return self.enabled; },
        [](Component& self, bool on) { self.enabled = on; });
}

void Component::Remove() {
    Hierarchy::Current().RemoveLater(*this);
}

void Component::Refresh() {
    const auto awake = [this] { return !finished && object && object->IsActive(); };
    if (!created && awake()) {
        // Set before the callback, so a Refresh from inside OnCreate does not repeat it.
        created = true;
        Guard([this] { OnCreate(); });
    }
    // Asks awake again, because OnCreate may have deactivated the object or switched this
    // component off.
    if (running == (enabled && awake())) return;
    running = !running;
    RunningChanged();
    Guard([this] { running ? OnEnable() : OnDisable(); });
}

void Component::Finish() {
    if (finished) return;
    // Makes awake false, so Refresh runs OnDisable if the component was running and cannot create
    // it any more; OnDestroy then comes last.
    finished = true;
    Refresh();
    if (created) Guard([this] { OnDestroy(); });
}

void Component::Report(const std::exception& failure) const {
    const std::string where = object ? object->Path() : "a destroyed object";
    World::Current().Report(fmt::format("{} on \"{}\": {}", componentType->name, where, failure.what()), failure);
}

} // namespace engine
