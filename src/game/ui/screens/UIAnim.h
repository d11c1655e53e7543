#pragma once

#include <set>
#include <string>

#include "engine/animation/Tween.h"
#include "engine/ui/Canvas.h"
#include "game/core/Prelude.h"

/// Tweens a panel in and out, in real time. Each animation stops the panel's others, so the latest one wins.
class UIAnim final : public Component {
public:
    Handle<CanvasGroup> canvasGroup();
    std::string GetTweenId(std::string_view animName) const;

    /// Fades in while growing, with an overshoot, from `scaleFactor` times the resting scale.
    Tween PlayAppear(float duration, float scaleFactor);
    /// Fades out while scaling to `scaleFactor` times the resting scale, then deactivates the panel.
    Tween PlayDisappear(float duration, float scaleFactor);
    Tween FadeIn(float duration, bool useCurrentAlpha);
    Tween FadeOut(float duration, bool useCurrentAlpha);

    /// Switches all UI input off when the sequence starts, and on again when it completes.
    static Tween DisableInteractionWhileAnimating(Tween sequence);
    void KillOtherTweensAndActivate(const std::string& currentAnim);

private:
    void KillOthers(const std::string& currentAnim) const;
    Tween BeginSequence(std::string_view animName);
    Vec3 RestingScale();
    /// Without `from`, from the alpha that the panel has by then.
    Tween::Change Fade(std::optional<float> from, float to, float seconds);

    Handle<CanvasGroup> _cacheCanvasGroup;
    Vec3 _originalScale{0};
    std::set<std::string> _tweenIds;
};
