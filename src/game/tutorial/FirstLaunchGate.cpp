#include "game/core/Prelude.h"

/// First in "Bootstrap": it sends a new player on into the tutorial, once, before the menu has woken.
class FirstLaunchGate final : public Behaviour {
public:
    static void Describe(TypeInfo<FirstLaunchGate>& type) { type.Field("menu", &FirstLaunchGate::menu); }

private:
    void OnCreate() override {
        if (Store::Has("TutorialCompleted")) return;
        Store::SetInt("TutorialCompleted", 1);
        Store::Save();
        for (const Handle<Object>& each : menu) each->SetActive(false);
        Scenes::Load("Tutorial");
    }

    std::vector<Handle<Object>> menu; ///< what would open screens and popups
};

const Registered<FirstLaunchGate> registered;
