/*
 * Describes a component whose two fields, once it is created, set the shared environment and the
 * current world's target frame rate.
 */
#include "game/app/Environment.h"

#include "engine/scene/World.h"

const Registered<EnvironmentSpecifier> registered;

void EnvironmentSpecifier::Describe(TypeInfo<EnvironmentSpecifier>& type) {
    type.Field("env", &EnvironmentSpecifier::env);
    type.Field("targetFrameRate", &EnvironmentSpecifier::targetFrameRate);
}

void EnvironmentSpecifier::OnCreate() {
    Core::Environment::SetEnvironment(env);
    World::Current().targetFrameRate = targetFrameRate;
}
