/*
 * Builds real-time tween sequences on a panel's CanvasGroup alpha and local scale. The appear,
 * disappear and fade animations all go through BeginSequence, which names the sequence, kills the
 * panel's other ones and makes the panel active once the sequence starts; their fades and scalings
 * are appended after that. The ids kept in _tweenIds are how one animation finds the others.
 */
#include "game/ui/screens/UIAnim.h"

#include "game/core/Extension.h"
#include "game/ui/screens/UIManager.h"

const Registered<UIAnim> registered;

Handle<CanvasGroup> UIAnim::canvasGroup() {
    if (!_cacheCanvasGroup) _cacheCanvasGroup = Extension::GetOrAddComponent<CanvasGroup>(*this);
    return _cacheCanvasGroup;
}

std::string UIAnim::GetTweenId(std::string_view animName) const {
    // Generation and slot together keep the ids of different panels apart, so killing by id leaves
    // other panels alone: generation 2, slot 7 and "FadeIn" give "8589934599FadeIn".
    const EntityId panel = object->Id();
    return fmt::format("{}{}", std::uint64_t{panel.generation} << 32U | panel.slot, animName);
}

Tween UIAnim::PlayAppear(float duration, float scaleFactor) {
    const Vec3 resting = RestingScale();
    // Done at the call, not in the sequence, so that the panel can't be seen opaque before the
    // tween starts.
    canvasGroup()->alpha = 0;
    return BeginSequence("PlayAppear")
        .Then([this, from = resting * scaleFactor] { object->SetLocalScale(from); })
        .Append(Fade(0, 1, duration / 2))
        .Join(Tween::ScaleTo(object, resting, duration, Ease::OutBack));
}

Tween UIAnim::PlayDisappear(float duration, float scaleFactor) {
    return BeginSequence("PlayDisappear")
        .Append(Fade(std::nullopt, 0, duration * 0.95f))
        .Join(Tween::ScaleTo(object, RestingScale() * scaleFactor, duration))
        .Then([this] { object->SetActive(false); });
}

Tween UIAnim::FadeIn(float duration, bool useCurrentAlpha) {
    return BeginSequence("FadeIn").Append(Fade(useCurrentAlpha ? canvasGroup()->alpha : 0, 1, duration));
}

Tween UIAnim::FadeOut(float duration, bool useCurrentAlpha) {
    return BeginSequence("FadeOut").Append(Fade(useCurrentAlpha ? canvasGroup()->alpha : 1, 0, duration)).Then([this] {
        object->SetActive(false);
    });
}

Tween UIAnim::DisableInteractionWhileAnimating(Tween sequence) {
    using Common::UI::UIManager;
    return sequence.First([] { UIManager::Instance()->SetUIInteractable(false); }).Then([] {
        UIManager::Instance()->SetUIInteractable(true);
    });
}

void UIAnim::KillOtherTweensAndActivate(const std::string& currentAnim) {
    KillOthers(currentAnim);
    object->SetActive(true);
}

void UIAnim::KillOthers(const std::string& currentAnim) const {
    for (const std::string& tweenId : _tweenIds) {
        // The caller's own id is spared, since a starting sequence calls this too and would
        // otherwise kill itself.
        if (tweenId != currentAnim) Tween::KillAll(tweenId);
    }
}

Tween UIAnim::BeginSequence(std::string_view animName) {
    const std::string tweenId = GetTweenId(animName);
    _tweenIds.insert(tweenId);
    KillOthers(tweenId); // else one asked for earlier in this frame would start first, and stop this one
    return Tween(*this).SetId(tweenId).InRealTime().Then([this, tweenId] { KillOtherTweensAndActivate(tweenId); });
}

Vec3 UIAnim::RestingScale() {
    // Read at the first scaling animation and then kept, so that one asked for in mid-scaling
    // still aims at the full size.
    if (glm::dot(_originalScale, _originalScale) < 1e-10f) _originalScale = object->LocalScale();
    return _originalScale;
}

Tween::Change UIAnim::Fade(std::optional<float> from, float to, float seconds) {
    const Handle<CanvasGroup> group = canvasGroup();
    return Tween::To([=] { return from.value_or(group->alpha); }, [=](float alpha) { group->alpha = alpha; }, to,
                     seconds);
}
