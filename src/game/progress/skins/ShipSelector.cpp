/*
 * Runs the skin carousel: it slides between skins, sells them for diamonds and records the
 * selection. OnStart restores the stored choice and lays out the pictures; Slide then moves
 * indexShip, the skin on show, while selectedShip changes only in OnStart and Select. The static
 * selectedShip and ShipSelected carry the choice to other classes, such as AvatarFrame. Ownership
 * lives in the store under one key per skin, and UpdateBtns derives the buttons from it.
 */
#include "game/progress/skins/ShipSelector.h"

#include "game/audio/SoundManager.h"
#include "game/progress/CurrencyManager.h"

namespace {

const Registered<ShipSelector> registered;

constexpr std::string_view SelectedKey = "SELECTED_SHIP";
// The price table sets the number of skins, so a new skin needs a price here and a picture in
// ships.
constexpr int SkinCount = ShipSelector::shipPrices.size();

std::string OwnedKey(int index) {
    return fmt::format("OWNED_SHIP_{}", index);
}

int StoredChoice() {
    const int stored = Store::GetInt(SelectedKey);
    // With seven skins, 0 to 6 are accepted; a stored 7 falls back to 0.
    if (stored >= 0 && stored < SkinCount) return stored;
    Log::Warning("The stored skin {} does not exist; using the first", stored);
    return 0;
}

} // namespace

void ShipSelector::Describe(TypeInfo<ShipSelector>& type) {
    type.Field("outPos", &ShipSelector::outPos);
    type.Field("inPos", &ShipSelector::inPos);
    type.Field("centerPos", &ShipSelector::centerPos);
    type.Field("prevBtn", &ShipSelector::prevBtn);
    type.Field("nextBtn", &ShipSelector::nextBtn);
    type.Field("ships", &ShipSelector::ships);
    type.Field("transitTime", &ShipSelector::transitTime);
    type.Field("buyBtn", &ShipSelector::buyBtn);
    type.Field("selectBtn", &ShipSelector::selectBtn);
    type.Field("selectedBtn", &ShipSelector::selectedBtn);
    type.Field("buyBtnDisabled", &ShipSelector::buyBtnDisabled);
    type.Field("priceText", &ShipSelector::priceText);
    type.Field("diamondAnim", &ShipSelector::diamondAnim);
    type.Operation("Next", &ShipSelector::Next);
    type.Operation("Previous", &ShipSelector::Previous);
    type.Operation("Buy", &ShipSelector::Buy);
    type.Operation("Select", &ShipSelector::Select);
    type.Operation("OnBuyDisabledClick", &ShipSelector::OnBuyDisabledClick);
    type.Operation("UpdateBtns", &ShipSelector::UpdateBtns);
    type.Static(selectedShip, ShipSelected);
}

void ShipSelector::OnValidate() const {
    // PlaceAt, SlideTo and Slide index ships without a bounds check and depend on this size.
    if (ships.size() != SkinCount) Fail("ships: expected {} skins", SkinCount);
}

void ShipSelector::OnStart() {
    // A first run is recognised by the missing ownership of skin 0, which is then granted and
    // selected. This comes before StoredChoice so that there is a choice to read.
    if (!Store::Has(OwnedKey(0))) {
        Store::SetInt(SelectedKey, 0);
        Store::SetInt(OwnedKey(0), 1);
    }
    indexShip = selectedShip = StoredChoice();
    // With skin 2 stored, 0 and 1 go to outPos and 2 to the centre, while 3 to 6 stay where the
    // scene put them.
    for (int earlier = 0; earlier < indexShip; ++earlier) PlaceAt(earlier, outPos);
    PlaceAt(indexShip, centerPos);
    UpdateArrows();
    UpdateBtns();
}

void ShipSelector::Slide(int step) {
    const int incoming = indexShip + step;
    // A step during a running slide is ignored, as it would move pictures that are still on their
    // way; so is a step past either end.
    if (transitionTween.IsRunning() || incoming < 0 || incoming >= SkinCount) return;
    SoundManager::Instance()->Play_ButtonClick();

    const Handle<CanvasGroup> picture = ships[incoming];
    // The getter returns 0 whatever the picture's current alpha, so the incoming skin fades in
    // from fully transparent.
    const auto fadeIn =
        Tween::To([] { return 0.0f; }, [picture](float alpha) { picture->alpha = alpha; }, 1.0f, transitTime);
    // Going back, the incoming picture has to enter from the side where earlier skins leave. Going
    // forward, it starts from where it already is.
    if (step < 0) PlaceAt(incoming, outPos);
    transitionTween = Tween(*this);
    transitionTween.Append(SlideTo(indexShip, step > 0 ? outPos : inPos))
        .Join(SlideTo(incoming, centerPos))
        .Join(fadeIn);

    // The tweens above needed the old index for the outgoing picture. From here on the buttons
    // refer to the incoming skin, even while it is still sliding.
    indexShip = incoming;
    UpdateBtns();
    UpdateArrows();
}

void ShipSelector::PlaceAt(int index, Handle<Object> marker) const {
    ships[index]->object->SetLocalPosition(marker->LocalPosition());
}

Tween::Change ShipSelector::SlideTo(int index, Handle<Object> marker) const {
    return Tween::MoveTo(ships[index]->object, marker->LocalPosition(), transitTime);
}

void ShipSelector::UpdateArrows() const {
    prevBtn->SetActive(indexShip > 0);
    nextBtn->SetActive(indexShip < SkinCount - 1);
}

bool ShipSelector::IsOwned() const {
    // The selected skin counts as owned without a look at the store.
    return indexShip == selectedShip || Store::GetInt(OwnedKey(indexShip)) == 1;
}

bool ShipSelector::IsAffordable() const {
    return CurrencyManager::Instance()->Diamond() >= shipPrices.at(indexShip);
}

// One of the four buttons is active at a time. An unowned skin at 300 shows buyBtnDisabled with
// 250 diamonds and buyBtn with 300.
void ShipSelector::UpdateBtns() const {
    const bool owned = IsOwned();
    selectedBtn->SetActive(indexShip == selectedShip);
    selectBtn->SetActive(owned && indexShip != selectedShip);
    buyBtn->SetActive(!owned && IsAffordable());
    buyBtnDisabled->SetActive(!owned && !IsAffordable());
    priceText->object->SetActive(!owned);
    priceText->text = std::to_string(shipPrices.at(indexShip));
}

void ShipSelector::Buy() const {
    if (!IsOwned() && IsAffordable()) {
        CurrencyManager::Instance()->SubDiamond(shipPrices.at(indexShip));
        SoundManager::Instance()->Play_ButtonClick();
        SoundManager::Instance()->Play_CollectCoin();
        Store::SetInt(OwnedKey(indexShip), 1);
    }
    // The refresh also runs when nothing was bought, so the buttons match the current balance. A
    // bought skin is not selected by itself; it gets selectBtn.
    UpdateBtns();
}

void ShipSelector::Select() const {
    SoundManager::Instance()->Play_ButtonClick();
    selectedShip = indexShip;
    Store::SetInt(SelectedKey, selectedShip);
    // Listeners read selectedShip, so it has to be set before the event fires.
    ShipSelected();
    UpdateBtns();
}
