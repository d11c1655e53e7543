#pragma once

#include <string>

#include "game/core/Prelude.h"

namespace engine {
class Animator;
}

/// A panel that fills its canvas. Its animator opens and closes it on the flag "IsOpen".
class Menu final : public Behaviour {
public:
    static void Describe(TypeInfo<Menu>& type);

    bool IsOpen() const;
    void SetOpen(bool open);

    void ResetObject() { object->SetActive(false); }
    static void DisableObject(const std::string& name);
    static void LoadScene(const std::string& name) { Scenes::Load(name); }

private:
    void OnCreate() override;

    Handle<Animator> _animtor;
};
