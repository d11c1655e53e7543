/*
 * Keeps a screen's layer, flags and two listener lists in step while it is shown, covered,
 * refreshed and removed. A show calls UIActive before UIStart; covering and uncovering alternate
 * UIDeactive and UIActive; UIRemoved resets flags and lists, so that the same instance can be
 * shown afresh. Listeners hear of activation in the order they registered, and of the other steps
 * in reverse.
 */
#include "game/ui/screens/UIController.h"

#include "game/core/Extension.h"
#include "game/ui/screens/UIAnim.h"

namespace Common::UI {
namespace {

const Registered<UIController> registered;

/// Listeners may leave the list meanwhile.
template <class Listener>
void NotifyLastFirst(const std::vector<Listener*>& listeners, void (Listener::*event)(UIController&),
                     UIController& screen) {
    // Going backwards, a listener that removes itself shifts only those already told: if C leaves
    // A, B, C, the next index, 1, is still B.
    for (std::size_t i = listeners.size(); i-- > 0;) {
        if (i < listeners.size()) (listeners[i]->*event)(screen);
    }
}

template <class Listener>
void RemoveFirst(std::vector<Listener*>& listeners, Listener& listener) {
    if (const auto found = std::ranges::find(listeners, &listener); found != listeners.end()) listeners.erase(found);
}

} // namespace

Handle<UIAnim> UIController::Anim() {
    if (!_cacheUIanim) _cacheUIanim = Extension::GetOrAddComponent<UIAnim>(*this);
    return _cacheUIanim;
}

void UIController::UIActive(int onLayer) {
    layer = onLayer;
    if (active) return;
    OnUIActive();
    active = true;
    // A listener that registers during this loop is told by RegisterActiveListener, as the screen
    // already counts as active; the count taken beforehand keeps it from being told twice.
    for (std::size_t i = 0, count = ActiveListeners.size(); i < std::min(count, ActiveListeners.size()); ++i) {
        ActiveListeners[i]->OnActiveUI(*this);
    }
}

void UIController::UIStart() {
    OnUIStart();
    started = true;
    NotifyLastFirst(ActiveListeners, &IActiveUIListener::OnStartUI, *this);
}

void UIController::UIDeactive() {
    active = false;
    OnUIDeactive();
    NotifyLastFirst(ActiveListeners, &IActiveUIListener::OnDeactiveUI, *this);
}

void UIController::UIRefresh() {
    OnUIRefresh();
    NotifyLastFirst(RefreshListeners, &IRefreshUIListener::OnRefreshUI, *this);
}

void UIController::UIRemoved() {
    NotifyLastFirst(ActiveListeners, &IActiveUIListener::OnRemoveUI, *this);
    ActiveListeners.clear();
    RefreshListeners.clear();
    OnUIRemoved();
    // Without this reset, UIActive would return early at the next show of this instance.
    active = false;
    started = false;
}

void UIController::RegisterActiveListener(IActiveUIListener& listener) {
    ActiveListeners.push_back(&listener);
    if (active) listener.OnActiveUI(*this);
}

void UIController::UnregisterActiveListener(IActiveUIListener& listener) {
    RemoveFirst(ActiveListeners, listener);
}

void UIController::RegisterRefreshListener(IRefreshUIListener& listener) {
    RefreshListeners.push_back(&listener);
}

void UIController::UnregisterRefreshListener(IRefreshUIListener& listener) {
    RemoveFirst(RefreshListeners, listener);
}

} // namespace Common::UI
