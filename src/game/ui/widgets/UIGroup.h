#pragma once

#include "engine/ui/Canvas.h"
#include "game/core/Prelude.h"

/// A panel that is switched on and off by its canvas group, and so stays active.
class UIGroup : public Behaviour {
public:
    static void Describe(TypeInfo<UIGroup>& type);

    void Switch(bool active);
    void UpdateSceneStatus(bool visible);
    bool IsVisible() const { return _isVisible; }

protected:
    virtual void OnVisible() {}
    virtual void OnSwitch(bool /*active*/) {}

    bool _isVisible = false;
    Handle<CanvasGroup> canvasGroup;
    bool _isCurrentScene = false;
};
