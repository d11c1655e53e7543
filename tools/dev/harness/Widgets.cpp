/*
 * Finds where a widget is on the screen and taps it there, but only once a real touch would reach
 * it. CanTap judges a single moment; TapWidget repeats it frame by frame until the widget also
 * stands still.
 */
#include "harness/Widgets.h"

#include "engine/services/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace harness {

Vec2 PointOn(std::string_view path, Vec2 fraction) {
    const Rect area = Scenes::At(path)->Require<RectTransform>()->ScreenRect();
    return area.Min() + area.Size() * fraction;
}

bool CanTap(std::string_view path) {
    const Handle<Object> widget = Scenes::Find(path);
    const bool inputOn = std::ranges::any_of(Scenes::FindAllByType<EventSystem>(), &Component::IsRunning);
    // Checked before PointOn, which needs the widget to exist.
    if (!widget || !widget->IsActive() || !inputOn) return false;
    const Vec2 point = PointOn(path);
    const std::vector<Handle<Object>> hits = EventSystem::RaycastAll(point);
    // The first thing hit has to be the widget or something inside it, such as its label; anything
    // lying over it makes the tap fail.
    return Rect::Between(Vec2{0}, Screen::Size()).Contains(point) && !hits.empty() && hits.front()->IsInside(*widget);
}

void TapWidget(Game& game, std::string_view path) {
    constexpr float restingStep = 2; // pixels a frame
    std::optional<Vec2> before;
    const auto ready = [&] {
        const std::optional<Vec2> now = CanTap(path) ? std::optional{PointOn(path)} : std::nullopt;
        const std::optional<Vec2> last = std::exchange(before, now);
        // Takes two looks in a row, so even a resting widget costs a frame. Whenever it cannot be
        // tapped the earlier point is dropped and the comparison starts over.
        return now && last && glm::distance(*now, *last) < restingStep;
    };
    if (!game.RunUntil(ready, 5)) Fail("\"{}\" cannot be tapped", path);
    game.Tap(PointOn(path));
}

std::string TextOf(std::string_view path) {
    return Scenes::At(path)->GetInChildren<Text>()->text;
}

} // namespace harness
