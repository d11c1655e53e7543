#pragma once

#include <functional>
#include <string>

#include "support/GameTest.h"

/// A behaviour that notes everything the engine does to it, as "<object>.<callback>".
class Probe final : public Behaviour {
public:
    static void Describe(TypeInfo<Probe>& type);

    void Note(std::string_view what);
    Routine Linger();

    static inline std::string journal;
    static inline int shared = 5;

    float amount = 0;
    Handle<Object> other;
    Event<> onPoke;
    std::function<void()> onUpdate, onPing, onEnter;

private:
    void Ping();

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnBecameVisible() override { Note("visible"); }
    void OnBecameInvisible() override { Note("invisible"); }
    void OnUpdate() override;
    void OnContactEnter(Collider& with) override;
    void OnContactExit(Handle<Collider>) override { Note("exit"); }
};

class ProbeTest : public GameTest {
protected:
    /// What was noted since the last call.
    static std::string Heard() { return std::exchange(Probe::journal, {}); }

    /// A started probe on an object named "p", with more components or children if wanted.
    Handle<Probe> SpawnProbe(std::string_view items = {}) {
        const Handle<Object> object = game.Spawn(fmt::format(R"(return {{ name = "p", Probe {{}}, {} }})", items));
        game.Step();
        Heard();
        return object->Get<Probe>();
    }
};
