#pragma once

#include <vector>

#include "game/core/Prelude.h"

class UIAnim;

namespace Common::UI {

class UIController;

class IActiveUIListener {
public:
    virtual ~IActiveUIListener() = default;
    virtual void OnStartUI(UIController& screen) = 0;
    virtual void OnActiveUI(UIController& screen) = 0;
    virtual void OnDeactiveUI(UIController& screen) = 0;
    virtual void OnRemoveUI(UIController& screen) = 0;
};

class IRefreshUIListener {
public:
    virtual ~IRefreshUIListener() = default;
    virtual void OnRefreshUI(UIController& screen) = 0;
};

/// The base of every screen. The screen manager drives its life cycle; each step calls a hook and tells the listeners.
class UIController : public Behaviour {
public:
    int UILayer() const { return layer; }
    /// Shown and not covered.
    bool IsActive() const { return active; }
    bool IsStarted() const { return started; }
    /// The screen's panel animation, added when it has none.
    Handle<UIAnim> Anim();

    void UIActive(int onLayer);
    void UIStart();
    void UIDeactive();
    void UIRefresh();
    void Back() { OnBack(); }
    void UIRemoved();

    // A listener must unregister before it is destroyed. Removing the screen drops them all.
    void RegisterActiveListener(IActiveUIListener& listener);
    void UnregisterActiveListener(IActiveUIListener& listener);
    void RegisterRefreshListener(IRefreshUIListener& listener);
    void UnregisterRefreshListener(IRefreshUIListener& listener);

protected:
    virtual void OnUIStart() {}
    virtual void OnUIActive() {}
    virtual void OnUIDeactive() {}
    virtual void OnUIRefresh() {}
    virtual void OnBack() {}
    virtual void OnUIRemoved() {}

private:
    int layer = 0;
    bool active = false;
    bool started = false;
    Handle<UIAnim> _cacheUIanim;
    std::vector<IActiveUIListener*> ActiveListeners;
    std::vector<IRefreshUIListener*> RefreshListeners;
};

} // namespace Common::UI
