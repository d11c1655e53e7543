#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

/// Raises `onClick`. While it is pressed it swaps and tints its graphic, and sinks what is written on it.
class Button final : public Selectable {
public:
    static void Describe(TypeInfo<Button>& type);

    void OnPointerClick(const PointerEvent& pointer) override;

    Event<> onClick;
    SpriteRef pressedSprite;
    Color pressedColor{0.9f, 0.9f, 0.9f};
    Color disabledColor{0.6f, 0.6f, 0.6f};
    Handle<Object> pressedContent;
    Vec2 pressedOffset{0, -6};

private:
    void OnLateUpdate() override { ShowState(); }
    void OnDisable() override;
    void ShowState();

    bool sunk = false;
};

} // namespace engine
