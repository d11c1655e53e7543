/*
 * Lays out the digit sprites that DigitRow chooses and, for the world version, tints them together
 * with the sign.
 */
#include "game/ui/widgets/BitmapNumbers.h"

namespace {

const Registered<BitmapNumber, BitmapNumber2> registered;

/// In its parent's units.
float WidthOf(const SpriteRenderer& picture) {
    return picture.sprite ? picture.sprite->box.width / PixelsPerUnit * picture.object->LocalScale().x : 0;
}

void SetX(Object& placed, float x) {
    placed.SetLocalPosition({x, placed.LocalPosition().y, placed.LocalPosition().z});
}

} // namespace

void BitmapNumber::ShowNumber(int number) {
    for (const Handle<Image>& place : ShowDigits(number)) place->SetNativeSize();
}

void BitmapNumber2::Describe(TypeInfo<BitmapNumber2>& type) {
    type.Inherit<DigitRow>();
    type.Field("_spacing", &BitmapNumber2::_spacing);
    type.Field("_signImage", &BitmapNumber2::_signImage);
    type.Field("_alpha", &BitmapNumber2::_alpha);
}

void BitmapNumber2::ShowNumber(int number) {
    const auto places = ShowDigits(number);
    // x is the right edge of what has been placed. With a sign 10 wide, digits 6 wide and a
    // spacing of 1, the sign is centred at 5 and two digits at 14 and 21, and x ends at 24.
    float x = WidthOf(*_signImage);
    SetX(*_signImage->object, x / 2);
    for (const Handle<SpriteRenderer>& place : places) {
        x += WidthOf(*place) + _spacing;
        SetX(*place->object, x - WidthOf(*place) / 2);
    }
    // Shifting the parent left by half the width, 12 in that example, centres the row.
    SetX(*_numberImageSample->object->Parent(), -x / 2);
    _currentCount = places.size();
}

void BitmapNumber2::OnUpdate() {
    _signImage->color = Color().WithAlpha(_alpha);
    for (std::size_t i = 0; i < _currentCount; ++i) _numberImages[i]->color = _signImage->color;
}
