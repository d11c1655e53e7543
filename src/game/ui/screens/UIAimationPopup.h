#pragma once

#include <functional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "game/ui/screens/UIController.h"

namespace Common::UI {

/// The base of every popup: a screen that closes by an animation. A popup starts one of the routines on itself.
class UIAimationPopup : public UIController {
public:
    static void Describe(TypeInfo<UIAimationPopup>& type);

protected:
    /// Plays a clip to its end, then releases and destroys the popup.
    Routine PlayAnimationAndWait(std::string animationName);
    /// Calls back instead.
    Routine PlayAnimationAndWait(std::string animationName, std::function<void()> callback);
    /// The same with a state of the animator.
    Routine PlayAnimationByAnimatorAndWait(std::string animationName);
    Routine PlayAnimationByAnimatorAndWait(std::string animationName, std::function<void()> callback);

    Handle<ClipPlayer> animation;
    Handle<Animator> animator;

private:
    void Release();
};

} // namespace Common::UI
