#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/ScrollView.h"
#include "game/ui/screens/UIController.h"

/// The map screen, with an intro that a press skips.
class MapUI final : public Common::UI::UIController {
public:
    static void Describe(TypeInfo<MapUI>& type);

    void OnEnter() const { animator->SetTrigger("Enter"); }
    void OnExit() const { animator->SetTrigger("Exit"); }
    /// Always scrolls to the bottom.
    void SetPos(float /*pos*/) const { scrollRect->SetVerticalPosition(0); }

    Handle<ScrollView> scrollRect;
    bool animCompleted = false;
    bool animStarted = false;

private:
    void OnUpdate() override;

    Handle<Animator> animator;
};

/// Hears the end of the map's intro.
class MapListener final : public Behaviour {
public:
    static void Describe(TypeInfo<MapListener>& type);

    void OnAnimCmpleted() const;

private:
    Handle<MapUI> map;
};
