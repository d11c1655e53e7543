/*
 * Switches a button between its normal and grey looks by swapping the material of the images below
 * it and, if asked, the colours of one text. The current state is remembered so that a change is
 * applied once.
 */
#include "game/ui/widgets/GreyscaleButton.h"

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace {

const Registered<GreyscaleButton> registered;

// Kept by the world, so that grey buttons share one material.
struct SharedGreyscale {
    MaterialRef material = Material::Create("Sprites/Grayscale");
};

} // namespace

void GreyscaleButton::Describe(TypeInfo<GreyscaleButton>& type) {
    type.Field("_interactableInGreyscale", &GreyscaleButton::_interactableInGreyscale);
    type.Field("_isGreyText", &GreyscaleButton::_isGreyText);
    type.Field("_isGreyOutline", &GreyscaleButton::_isGreyOutline);
    type.Field("_textColorGrey", &GreyscaleButton::_textColorGrey);
    type.Field("_textColorOutlineGrey", &GreyscaleButton::_textColorOutlineGrey);
    type.Operation("SetButtonEnable", &GreyscaleButton::SetButtonEnable);
}

void GreyscaleButton::SetButtonEnable(bool enable) {
    // Set before the early return, so the button follows each call even when its look stays the
    // same.
    object->Require<Button>()->enabled = enable || _interactableInGreyscale;
    // Stops a repeated call. Greying twice would otherwise save the grey colours as the normal
    // ones.
    if (std::exchange(_isInGreyscale, !enable) == !enable) return;

    const MaterialRef material = enable ? nullptr : World::Current().Use<SharedGreyscale>().material;
    for (const Handle<Image>& image : object->GetAllInChildren<Image>()) image->material = material;

    const std::vector<Handle<Text>> texts = object->GetAllInChildren<Text>();
    // Takes the first text whose own object is switched on; the others keep their colours.
    const auto text =
        std::ranges::find_if(texts, [](const Handle<Text>& each) { return each->object->IsActiveSelf(); });
    if (_isGreyText && text != texts.end()) Recolour(**text, enable);
}

void GreyscaleButton::Recolour(Text& text, bool enable) {
    if (!enable) {
        // Saved at the moment of greying, so colours given to the text since the last time are the
        // ones restored.
        _textColorNormal = text.color;
        _textColorOutlineNormal = text.outlineColor;
    }
    text.color = enable ? _textColorNormal : _textColorGrey;
    if (_isGreyOutline) text.outlineColor = enable ? _textColorOutlineNormal : _textColorOutlineGrey;
}
