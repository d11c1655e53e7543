/*
 * Builds a scrolling row of cells that sell and fire skills. SkillSlider::OnCreate copies the
 * prefab for each unlocked definition and passes that definition to the copy's Init, which has to
 * run before the cell can show or do anything. After that a cell looks after itself: its clicks go
 * to SkillManager, and UpdateButtons reads back the stock and whether one more use can be bought,
 * to choose which buttons show.
 */
#include "game/gameplay/hud/SkillSlider.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/progress/CurrencyManager.h"
#include "game/progress/SkillManager.h"

namespace {

const Registered<SkillItem, SkillSlider> registered;

constexpr float CellWidth = 210;
constexpr float CellGap = 30;
constexpr float Margin = 10;
// Scroll positions run from 0 to 1, so about ten presses cross the whole row.
constexpr float ArrowStep = 0.1f;

} // namespace

void SkillItem::Describe(TypeInfo<SkillItem>& type) {
    type.Field("icon", &SkillItem::icon);
    type.Field("remainUseText", &SkillItem::remainUseText);
    type.Field("priceText", &SkillItem::priceText);
    type.Field("nameText", &SkillItem::nameText);
    type.Field("UseButton", &SkillItem::UseButton);
    type.Field("UseButtonDisabled", &SkillItem::UseButtonDisabled);
    type.Field("BuyButton", &SkillItem::BuyButton);
    type.Field("BuyButtonDisabled", &SkillItem::BuyButtonDisabled);
    type.Field("UseBtnRoot", &SkillItem::UseBtnRoot);
    // Init adds no listener to BuyButtonDisabled; this handler is exposed by name instead, and
    // being static it needs no SkillSlider object.
    type.Operation("OnBuyButtonDisabledClick", &SkillSlider::OnBuyButtonDisabledClick);
}

void SkillItem::Init(UpgradeRef definition) {
    upgradeDef = std::move(definition);
    // A purchase in one cell can make another unaffordable, so each cell refreshes whenever the
    // coins change.
    CurrencyManager::Instance()->CoinChanged.AddListener(*this, [this](auto&&...) { UpdateButtons(); });
    object->name = upgradeDef->Key;
    icon->sprite = upgradeDef->Image;
    nameText->text = upgradeDef->Name;
    priceText->text = std::to_string(upgradeDef->PricePerItem);
    BuyButton->onClick.AddListener(*this, [this] { BuySkill(); });
    UseButton->onClick.AddListener(*this, [this] { UseSkill(); });
    UseButtonDisabled->onClick.AddListener(*this, [this] { OnUseButtonDisabledClick(); });
    UpdateButtons();
}

void SkillItem::UpdateButtons() {
    remainUse = SkillManager::Instance()->GetRemainUseOf(*upgradeDef);
    remainUseText->text = std::to_string(remainUse);
    ToggleBuy(SkillManager::IsAbleToBuy(*upgradeDef, 1));
    ToggleUse(remainUse > 0);
}

// Exactly one button of the pair is active.
void SkillItem::ToggleBuy(bool able) const {
    BuyButton->object->SetActive(able);
    BuyButtonDisabled->object->SetActive(!able);
}

// Independent of ToggleUseButton, which hides the root of the use buttons and leaves this choice
// as it was.
void SkillItem::ToggleUse(bool able) const {
    UseButton->object->SetActive(able);
    UseButtonDisabled->object->SetActive(!able);
}

void SkillItem::BuySkill() {
    SoundManager::Instance()->Play_ButtonClick();
    SkillManager::Instance()->BuySkill(*upgradeDef, 1);
    UpdateButtons();
}

void SkillItem::UseSkill() {
    SkillManager::Instance()->UseSkill(*upgradeDef);
    UpdateButtons();
}

void SkillItem::OnUseButtonDisabledClick() const {
    remainUseText->object->Require<ClipPlayer>()->Play("NotEnoughUse");
    SoundManager::Instance()->Play_NotEnoughStars();
    SoundManager::Instance()->Play_ButtonClick();
}

void SkillSlider::Describe(TypeInfo<SkillSlider>& type) {
    type.Field("skillItemPrefab", &SkillSlider::skillItemPrefab);
    type.Field("upgradeDefs", &SkillSlider::upgradeDefs);
    type.Field("contentRoot", &SkillSlider::contentRoot);
    type.Field("rect", &SkillSlider::rect);
    type.Operation("OnLeft", &SkillSlider::OnLeft);
    type.Operation("OnRight", &SkillSlider::OnRight);
}

void SkillSlider::OnCreate() {
    for (const UpgradeRef& definition : upgradeDefs) {
        if (!SkillManager::IsUnlocked(*definition)) continue;
        items.push_back(skillItemPrefab->object->Instantiate(contentRoot->object)->Require<SkillItem>());
        items.back()->Init(definition);
    }
    // Three children give (210 + 30) * 3 + 10 = 730. Children already under the root count too,
    // not just the new cells.
    contentRoot->sizeDelta.x = (CellWidth + CellGap) * static_cast<float>(contentRoot->object->ChildCount()) + Margin;
    rect->SetHorizontalPosition(0);
    if (items.empty()) object->SetActive(false); // an empty bar would only hide the fight
}

void SkillSlider::ToggleUse(bool isOn) const {
    for (const Handle<SkillItem>& item : items) item->ToggleUseButton(isOn);
}

void SkillSlider::OnLeft() const {
    // The clamp stops a press near the end from overshooting: 0.05 - 0.1 becomes 0.
    rect->SetHorizontalPosition(Clamp01(rect->HorizontalPosition() - ArrowStep));
}

void SkillSlider::OnRight() const {
    rect->SetHorizontalPosition(Clamp01(rect->HorizontalPosition() + ArrowStep));
}

void SkillSlider::OnBuyButtonDisabledClick() {
    SoundManager::Instance()->Play_ButtonClick();
    SoundManager::Instance()->Play_NotEnoughStars();
}
