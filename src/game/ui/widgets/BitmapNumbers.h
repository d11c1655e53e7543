// Whole numbers drawn with a sprite for each digit. One that does not fit shows as the nearest that does.
#pragma once

#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/core/Prelude.h"

/// A row of digit places, each a copy of a sample `Picture`.
template <class Picture>
class DigitRow : public Behaviour {
public:
    static void Describe(TypeInfo<DigitRow>& type) {
        type.Field("_numberSprites", &DigitRow::_numberSprites);
        type.Field("_numberImageSample", &DigitRow::_numberImageSample);
        type.Field("_digitCount", &DigitRow::_digitCount);
    }

protected:
    /// Gives the places their sprites, and returns those in use, from the left.
    std::span<const Handle<Picture>> ShowDigits(int number) {
        if (number < 0) Log::Warning("\"{}\" cannot show {}, and shows 0", object->Path(), number);
        const std::string digits = std::to_string(std::clamp(number, 0, _maxNumber));
        for (std::size_t i = 0; i < _numberImages.size(); ++i) {
            _numberImages[i]->object->SetActive(i < digits.size());
            if (i < digits.size()) _numberImages[i]->sprite = _numberSprites[digits[i] - '0'];
        }
        return std::span(_numberImages).first(std::min(digits.size(), _numberImages.size()));
    }

    Handle<Picture> _numberImageSample;
    std::vector<Handle<Picture>> _numberImages;

private:
    void OnCreate() override {
        const Handle<Object> sample = _numberImageSample->object;
        for (int i = 0; i < _digitCount; ++i) {
            _maxNumber = _maxNumber * 10 + 9;
            _numberImages.push_back(sample->Instantiate(sample->Parent())->Require<Picture>());
        }
    }

    void OnValidate() const override {
        if (_numberSprites.size() != 10 || !_numberImageSample || _digitCount < 1 || _digitCount > 9) {
            Fail("expected ten _numberSprites, a _numberImageSample and a _digitCount from 1 to 9");
        }
    }

    std::vector<SpriteRef> _numberSprites;
    int _digitCount = 1;
    int _maxNumber = 0;
};

/// A number on a canvas. A layout group places its digits.
class BitmapNumber final : public DigitRow<Image> {
public:
    void ShowNumber(int number);
};

/// A number in the world, centred, behind a sign.
class BitmapNumber2 final : public DigitRow<SpriteRenderer> {
public:
    static void Describe(TypeInfo<BitmapNumber2>& type);

    void ShowNumber(int number);
    void SetAlpha(float alpha) { _alpha = alpha; }

private:
    void OnUpdate() override;

    float _spacing = 0; ///< before each digit
    Handle<SpriteRenderer> _signImage;
    float _alpha = 1;
    std::size_t _currentCount = 0;
};
