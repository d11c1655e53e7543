/*
 * Runs the hangar screen, where stars buy the next level of an upgrade. On creation it loads
 * levels, balance and explained flags into memory, then draws the rows and rebuilds the plane's
 * picture from them. A row's button leads to Buy, which opens the explanation popup for an upgrade
 * not yet explained, refuses when stars are short, or else pays, redraws, saves and refits the
 * plane. The popup's own button marks the upgrade as explained and calls Buy again. The balance
 * and four of the levels are static, so they outlast the screen and other code can change them.
 */
#include "game/menus/classic/Shop.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/menus/classic/MenuManager.h"
#include "game/progress/Amounts.h"

using Hangar::IndexOf;
using Hangar::MaxLevel;
using Hangar::Offer;
using Hangar::OfferOf;
using Hangar::Offers;

namespace {

const Registered<Shop, ShopNotificationClass> registered;

constexpr Color Blue{0, 0.92549f, 1, 1};
constexpr Color Green{0.63529f, 0.99216f, 0.36863f, 1};
constexpr Color Grey{0.8f, 0.8f, 0.8f, 1};

template <class T>
Handle<T> Named(std::string_view path) {
    return Scenes::At(path)->Require<T>();
}

// The sprites come from the scene's reference images, so "GunLvl1Reference" to "GunLvl3Reference"
// have to exist there for the sizes that Refit asks for.
void Mount(Image& gun, int size) {
    gun.enabled = true;
    gun.sprite = Named<Image>(fmt::format("GunLvl{}Reference", size))->sprite;
}

} // namespace

// Works on the balance already in memory and does not load it. The new count reaches
// numberNotification at the end of SetColorStateShop.
void ShopNotificationClass::Recount() {
    Named<Shop>("Canvas/ShopMenu")->SetColorStateShop();
}

void Shop::Describe(TypeInfo<Shop>& type) {
    // The upgrade is a template argument, so each operation is a method without parameters that
    // knows what it buys.
    type.Operation("UpgradeHealth", &Shop::BuyButton<Upgrade::Health>);
    type.Operation("UpgradeArmor", &Shop::BuyButton<Upgrade::Armor>);
    type.Operation("UpgradeMainGun", &Shop::BuyButton<Upgrade::MainGun>);
    type.Operation("UpgradeWingGun", &Shop::BuyButton<Upgrade::WingGun>);
    type.Operation("UpgradeSideGun", &Shop::BuyButton<Upgrade::SideGun>);
    type.Operation("UpgradeMagnet", &Shop::BuyButton<Upgrade::Magnet>);
    type.Operation("UpgradeShield", &Shop::BuyButton<Upgrade::Shield>);
    type.Operation("UpgradeDoubleStars", &Shop::BuyButton<Upgrade::DoubleStars>);
    type.Operation("UpgradeBomb", &Shop::BuyButton<Upgrade::Bomb>);
    type.Operation("UpgradeTesla", &Shop::BuyButton<Upgrade::Tesla>);
    type.Operation("UpgradeLaser", &Shop::BuyButton<Upgrade::Laser>);
    type.Operation("UpgradeBlades", &Shop::BuyButton<Upgrade::Blades>);
    type.Operation("HideExplanationPopUp", &Shop::HideExplanationPopUp);
    type.Operation("BuyFromInfoScreen", &Shop::BuyFromInfoScreen);
    type.Operation("DeactivateUpgradeButton", &Shop::DeactivateUpgradeButton);
    type.Static(highScore, laserNumber, teslaNumber, bladesNumber, bombNumber, stars);
    type.Static(currentStateTesla, currentStateBomb, currentStateLaser, currentStateBlades);
}

void Shop::LoadHeroState() {
    const HeroStateRecord record = HeroStateRecord::Read();
    stars = record.stars;
    highScore = record.highScore;
    laserNumber = record.laser;
    teslaNumber = record.tesla;
    bladesNumber = record.blades;
    bombNumber = record.bomb;
}

void Shop::SaveHeroState() {
    // The values go in by position, so their order has to match the members of the record.
    HeroStateRecord{stars, highScore, laserNumber, teslaNumber, bladesNumber, bombNumber}.Write();
    Store::Save();
}

void Shop::AddStars(int amount) {
    // Loading first means that the amount is added to the stored balance. Any change to the static
    // fields that has not been saved is lost here.
    LoadHeroState();
    stars = AddAmounts(stars, amount);
    SaveHeroState();
}

void Shop::SavePlaneState() {
    UpgradeLevelsRecord levels;
    // Each offer carries a pointer to its member of the record, so one loop covers every upgrade.
    // SaveHeroState then forces the store to disk, which takes the levels along with the balance
    // that paid for them.
    for (const Offer& offer : Offers) levels.*offer.saved = Level(offer.upgrade);
    levels.Write();
    SaveHeroState();
}

void Shop::OnCreate() {
    if (!Store::Has("TutorialCompleted")) Store::SetInt("TutorialCompleted", 1);
    // The exchange clears the flag while reading it, so a forced silence is lifted once and a
    // later choice of the player stands.
    if (std::exchange(SoundManager::forceTurnOff, false)) SoundManager::soundOn = 1;
    ExplanationPopUp = object->At("ExplanationPopUp/AnimationHolder");
    LoadLevels();
    MainGun = Named<Image>("QuilloPlane/MainGun");
    SideGun = Named<Image>("QuilloPlane/SideGun");
    WingGun = Named<Image>("QuilloPlane/WingGun");
    // Has to come before the rows are drawn, because ShowRow reads these flags to decide on the
    // marker.
    LoadExplainedFlags();
    ExplanationImage = Named<Image>("ExplanationImage");
    UpgradeInfoPriceText = Named<Text>("UpgradePriceText");
    UpgradeTitleText = Named<Text>("UpgradeTitleText");
    UpgradeDescriptionText = Named<Text>("UpgradeDescriptionText");
    starsNumberTextShop = Named<Text>("StarsNumberShopText");

    starsNumberTextShop->text = std::to_string(stars);
    SetColorStateShop();
    for (const Offer& offer : Offers) {
        ShowRow(offer.upgrade);
        // Replays each level from 1, because the picture changes only at some levels and a later
        // change builds on an earlier one. A main gun at level 5 passes 1 and 4, and so ends with
        // the sprite of level 4.
        for (int level = 1; level <= Level(offer.upgrade); ++level) Refit(offer.upgrade, level);
    }
}

void Shop::LoadLevels() {
    // Asked before SavePlaneState below can write the records. On a first run the defaults are
    // taken as the levels and then stored.
    const bool stored = HeroRecords::AreStored();
    if (stored) Log::Info("{}", Store::GetString(HeroStateRecord::Key));
    const HeroRecords records = HeroRecords::Read(MenuManager::DefaultRecords());
    LoadHeroState();
    for (const Offer& offer : Offers) Level(offer.upgrade) = records.levels.*offer.saved;
    if (!stored) SavePlaneState();
}

// The flags are a string of two characters per upgrade, "1#" or "0#", in the order of the upgrade
// indexes. "1#0#1#" sets the first and third flags, leaves those past its end as they were, and
// logs the warning because its length is wrong.
void Shop::LoadExplainedFlags() {
    if (!Store::Has("UpgradesStatesInfo")) return SaveExplainedFlags();
    const std::string flags = Store::GetString("UpgradesStatesInfo");
    bool sound = flags.size() == 2 * upgradesStatesInfo.size();
    // The second condition stops at the end of a short string. With an odd length the last
    // comparison sees one character, matches neither form and counts as 0.
    for (std::size_t i = 0; i < upgradesStatesInfo.size() && 2 * i < flags.size(); ++i) {
        upgradesStatesInfo[i] = flags.compare(2 * i, 2, "1#") == 0;
        sound &= upgradesStatesInfo[i] || flags.compare(2 * i, 2, "0#") == 0;
    }
    if (!sound) Log::Warning("The stored \"UpgradesStatesInfo\" is malformed; what cannot be read counts as 0");
}

void Shop::SaveExplainedFlags() const {
    std::string flags;
    for (const bool explained : upgradesStatesInfo) flags += explained ? "1#" : "0#";
    Store::SetString("UpgradesStatesInfo", flags);
}

// The order of this array has to follow the numbering of IndexOf, or levels would be swapped
// between upgrades. It returns a reference, so loading and buying write through it too.
int& Shop::Level(Upgrade upgrade) {
    const std::array levels{&currentStateHealth,  &currentStateArmor,  &currentStateMainGun, &currentStateWingGun,
                            &currentStateSideGun, &currentStateMagnet, &currentStateShield,  &currentStateDoubleStars,
                            &currentStateBomb,    &currentStateTesla,  &currentStateLaser,   &currentStateBlades};
    return *levels[IndexOf(upgrade)];
}

bool Shop::CanAfford(Upgrade upgrade) {
    // The price of the next level stands at the index of the current one: going from 3 to 4 costs
    // prices[3]. The test against MaxLevel has to come first to keep that index in range.
    return Level(upgrade) < MaxLevel && stars >= OfferOf(upgrade).prices[Level(upgrade)];
}

int Shop::ShopNotification() {
    // Each upgrade is held against the whole balance by itself. With 500 stars and two upgrades at
    // 300 the count is 2, although only one of them can be bought.
    const auto affordable = [this](const Offer& offer) { return CanAfford(offer.upgrade); };
    return availablePurchases = static_cast<int>(std::ranges::count_if(Offers, affordable));
}

void Shop::Buy(Upgrade upgrade) {
    if (Level(upgrade) == MaxLevel) return;
    // The first purchase of anything but Health goes through the explanation, and nothing is paid
    // on this path.
    if (upgrade != Upgrade::Health && !upgradesStatesInfo[IndexOf(upgrade)]) {
        SetClickedUpgrade(IndexOf(upgrade));
        ShowExplanationPopUp();
        return;
    }
    if (!CanAfford(upgrade)) return Refuse();

    SoundManager::Instance()->Play_UpgradePlane();
    // The price is looked up with the old level, which then rises by one: from level 2 it takes
    // prices[2] and leaves level 3. The steps below rely on both new values.
    stars -= OfferOf(upgrade).prices[Level(upgrade)++];
    starsNumberTextShop->text = std::to_string(stars);
    ShowRow(upgrade);
    SetColorStateShop();
    SavePlaneState();
    // Refit is false for a level that leaves the picture alone, and then no particles play.
    if (Refit(upgrade, Level(upgrade)))
        Named<ParticleSystem>(fmt::format("{}Particles", OfferOf(upgrade).word))->Play();
}

void Shop::Refuse() const {
    object->At("HeaderShop/AnimationHolder")->Require<Animator>()->Play("HangarNoStars");
    SoundManager::Instance()->Play_NotEnoughStars();
}

void Shop::SetClickedUpgrade(int number) {
    // Index 0 is Health, which Buy sends past the explanation, so the popup accepts numbers from 1
    // up. Offers has to be in index order for the lookup below.
    if (number < 1 || number >= Hangar::UpgradeCount) return;
    const Offer& offer = Offers[number];
    clickedUpgrade = offer.upgrade;
    UpgradeTitleText->text = offer.title;
    UpgradeDescriptionText->text = offer.description;
    ExplanationImage->sprite = Named<Image>(fmt::format("ReferenceImageExplanation{}", offer.word))->sprite;
    // Copies the text that ShowRow last wrote in the row, so the popup and the row show the same
    // price.
    UpgradeInfoPriceText->text = Row(clickedUpgrade)->At("HeaderAndScaleHolder/Price")->Require<Text>()->text;
}

void Shop::BuyFromInfoScreen() {
    if (MenuManager::popupType != MenuManager::PopupType::Explanation) return; // it is on its way out
    if (!CanAfford(clickedUpgrade)) return Refuse();
    // The flag has to be set before Buy, which would otherwise open the explanation again instead
    // of selling. The price was checked above, so the purchase goes through and its save also
    // forces the flags to disk.
    upgradesStatesInfo[IndexOf(clickedUpgrade)] = true;
    SaveExplainedFlags();
    Buy(clickedUpgrade);
    HideExplanationPopUp();
}

// One clip serves both directions, with speed -1 playing the arrival backwards. The start position
// is set only when nothing is playing, so a popup reversed halfway carries on from where it is.
// The popup type changes at once, without waiting for the clip.
void Shop::PlayExplanation(bool opening) const {
    SoundManager::Instance()->Play_ButtonClick();
    ClipPlayer& player = *ExplanationPopUp->Require<ClipPlayer>();
    ClipState& arrival = player.State("ExplanationPopUpArrival");
    arrival.speed = opening ? 1 : -1;
    if (!player.IsPlaying()) arrival.SetNormalizedTime(opening ? 0 : 1);
    player.Play(arrival.name);
    MenuManager::popupType = opening ? MenuManager::PopupType::Explanation : MenuManager::PopupType::OtherPanel;
}

Handle<Object> Shop::Row(Upgrade upgrade) const {
    // The rows have to stand under the holder in the order of the upgrade indexes.
    return object->At("Rows/ScollingHolder")->Child(IndexOf(upgrade));
}

void Shop::ShowRow(Upgrade upgrade) {
    const Offer& offer = OfferOf(upgrade);
    const Handle<Object> row = Row(upgrade);
    const int level = Level(upgrade);
    const bool full = level == MaxLevel;
    row->At("HeaderAndScaleHolder/Price")->Require<Text>()->text = full ? "FULL" : std::to_string(offer.prices[level]);
    row->At(fmt::format("Upgrade{}Button", offer.word))->Require<Button>()->interactable = !full;
    // Pips are only switched on, which is enough because a purchase only raises the level.
    for (int pip = 0; pip < level; ++pip) row->At("HeaderAndScaleHolder/State")->Child(pip)->SetActive(true);
    if (upgradesStatesInfo[IndexOf(upgrade)] || full) row->Child(1)->Child(1)->SetActive(false); // the "NEW" marker
}

void Shop::SetColorStateShop() {
    // Goes over every row, since one purchase lowers the balance for all of them, and refreshes
    // the badge's count at the end.
    for (const Offer& offer : Offers) {
        const bool affordable = CanAfford(offer.upgrade);
        const Handle<Object> button = Row(offer.upgrade)->At(fmt::format("Upgrade{}Button", offer.word));
        button->Require<Image>()->color = button->At("BuyPlus")->Require<Image>()->color = affordable ? Green : Grey;
        Row(offer.upgrade)->At("UpgradeNameHolder")->Require<Image>()->color = affordable ? Blue : Color();
    }
    ShopNotificationClass::numberNotification = ShopNotification();
}

bool Shop::Refit(Upgrade upgrade, int level) const {
    // The picture changes at levels 1, 4 and 8, which become sizes 1, 2 and 3. The other levels
    // give 0, which no branch below accepts.
    const int size = level == 1 ? 1 : level == 4 ? 2 : level == 8 ? 3 : 0;
    if (upgrade == Upgrade::Armor && size > 1) {
        // Armour starts at level 4, where the object of size 1 is hidden and the child at index 1
        // is shown. At level 8 the same happens with size 2 and index 2.
        Scenes::At(fmt::format("QuilloPlaneArmorLvl{}", size - 1))->SetActive(false);
        Scenes::At("ShopMenu/Showroom/QuilloPlane")->Child(size - 1)->SetActive(true);
    } else if (upgrade == Upgrade::MainGun && size > 0) {
        // The main gun is one sprite ahead: level 1 mounts 2 and level 4 mounts 3. Level 8 stays
        // at 3 and is told apart by the larger scale.
        Mount(*MainGun, std::min(size + 1, 3));
        if (size == 3) MainGun->object->SetLocalScale(Vec3(1.3f));
    } else if (upgrade == Upgrade::WingGun && size > 0) {
        Mount(*WingGun, size);
    } else if (upgrade == Upgrade::SideGun && size == 1) {
        Mount(*SideGun, 3);
    } else {
        return false;
    }
    return true;
}
