/*
 * Plays a popup's animation by clip or by animator state, waits for its end and then runs a
 * callback. The overloads without a callback release the popup through the UI manager.
 */
#include "game/ui/screens/UIAimationPopup.h"

#include "game/ui/screens/UIManager.h"

namespace Common::UI {

void UIAimationPopup::Describe(TypeInfo<UIAimationPopup>& type) {
    type.Field("animation", &UIAimationPopup::animation);
    type.Field("animator", &UIAimationPopup::animator);
}

Routine UIAimationPopup::PlayAnimationAndWait(std::string animationName) {
    return PlayAnimationAndWait(std::move(animationName), [this] { Release(); });
}

Routine UIAimationPopup::PlayAnimationAndWait(std::string animationName, std::function<void()> callback) {
    // A missing clip skips the wait but still runs the callback, so the popup is released all the
    // same.
    if (animation->Has(animationName)) {
        animation->Play(animationName);
        while (animation->IsPlaying() && animation->State(animationName).Length() > 0) co_await NextFrame();
    }
    if (callback) callback();
}

Routine UIAimationPopup::PlayAnimationByAnimatorAndWait(std::string animationName) {
    return PlayAnimationByAnimatorAndWait(std::move(animationName), [this] { Release(); });
}

Routine UIAimationPopup::PlayAnimationByAnimatorAndWait(std::string animationName, std::function<void()> callback) {
    animator->Play(animationName);
    // Gives the animator a frame to enter the state; if IsIn were still false, the wait would end
    // at once.
    co_await NextFrame();
    while (animator->IsIn(animationName) && animator->NormalizedTime() < 1) co_await NextFrame();
    if (callback) callback();
}

void UIAimationPopup::Release() {
    UIManager::Instance()->ReleaseUI(this, true);
}

} // namespace Common::UI
