#pragma once

#include <array>
#include <vector>

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/Prelude.h"

/// The carousel of plane skins. It sells them for diamonds, and holds the choice that the stages read.
class ShipSelector final : public Behaviour {
public:
    static constexpr std::array shipPrices{0, 300, 400, 500, 600, 700, 800};

    static void Describe(TypeInfo<ShipSelector>& type);

    void Next() { Slide(1); }
    void Previous() { Slide(-1); }
    /// Does nothing for a skin that is owned, or that the diamonds do not pay for.
    void Buy() const;
    void Select() const;
    void OnBuyDisabledClick() const { diamondAnim->Play("NotEnoughCoin"); }
    /// Shows the buttons that suit the skin on show and the balance.
    void UpdateBtns() const;

    static inline int selectedShip = 0;
    static inline Event<> ShipSelected;

private:
    void OnStart() override;
    void OnValidate() const override;
    void Slide(int step);
    void UpdateArrows() const;
    void PlaceAt(int index, Handle<Object> marker) const;
    Tween::Change SlideTo(int index, Handle<Object> marker) const;
    bool IsOwned() const;
    bool IsAffordable() const;

    int indexShip = 0; // the skin on show
    Handle<Object> outPos;
    Handle<Object> inPos;
    Handle<Object> centerPos;
    Handle<Object> prevBtn;
    Handle<Object> nextBtn;
    Tween transitionTween;
    std::vector<Handle<CanvasGroup>> ships;
    float transitTime = 0.6f;
    Handle<Object> buyBtn;
    Handle<Object> selectBtn;
    Handle<Object> selectedBtn;
    Handle<Object> buyBtnDisabled;
    Handle<Text> priceText;
    Handle<ClipPlayer> diamondAnim;
};
