// Small components that catch the pointer, or report what it did.
#pragma once

#include <string>

#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "game/core/Prelude.h"

using HrefClickEvent = Event<const std::string&, const PointerEvent&>;
using EndSliderDragEventHandler = Event<float>;

/// Reports a click on a link of the text on its object, with the link's id.
class RichTextHyperLink final : public Component, public PressHandler {
public:
    HrefClickEvent& OnHrefClick() { return _onHrefClick; }

    void OnPointerClick(const PointerEvent& pointer) override;

private:
    void OnCreate() override;

    HrefClickEvent _onHrefClick;
    Handle<Text> _text;
};

/// Reports the value of the slider on its object when the pointer lets go of it.
class SliderDrag final : public Component, public PressHandler {
public:
    static void Describe(TypeInfo<SliderDrag>& type);

    float SliderValue() const;
    void OnPointerUp(const PointerEvent& /*pointer*/) override { EndDrag(SliderValue()); }

    EndSliderDragEventHandler EndDrag;
};

/// Catches the pointer and draws nothing.
class UIGraphicsRaycastEmpty : public Graphic {
    DrawList::Paint AddQuads(std::vector<Vertex>& /*quads*/, const Color& /*shade*/) const override { return {}; }
};

/// Catches the pointer everywhere but in a hole.
class UIGraphicsRaycastClipRect final : public UIGraphicsRaycastEmpty {
public:
    static void Describe(TypeInfo<UIGraphicsRaycastClipRect>& type);

    bool Catches(Vec2 worldPoint) const override;

    Handle<RectTransform> m_clipRect;
};
