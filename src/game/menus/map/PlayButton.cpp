/*
 * Builds the stage map and takes a tapped stage through payment to a loading scene. OnStart
 * settles the highest stage, adds the pages and only then numbers the checkpoints, since the
 * numbering walks the pages in order. A tap arrives at ContinueFromStage, which shows the cost
 * popup; the popup's callback returns to the same method with openPanel true and so reaches
 * PayAndEnter. That charges the player, shuts the door and leaves a routine to load the scene
 * behind it. _loadingAnimator must be set before any entry, as the door's clips play on it.
 */
#include "game/menus/map/PlayButton.h"

#include "game/audio/SoundManager.h"
#include "game/menus/classic/Shop.h"
#include "game/menus/classic/StarCount.h"
#include "game/menus/map/EnterLevelUI.h"
#include "game/menus/map/StageEntry.h"
#include "game/progress/Amounts.h"
#include "game/progress/CurrencyManager.h"
#include "game/progress/EnergyManager.h"
#include "game/progress/MaxStage.h"
#include "game/ui/screens/UIManager.h"

namespace {

const Registered<PlayButton> registered;

// The measures of a page, which assets/lib/menu/map.lua is drawn to.
constexpr int CheckpointsPerPage = 36;
constexpr float PagePitch = 6090;
constexpr float FirstPageY = -2352;
constexpr float ScrollHeightPerPage = 6624.93f;
constexpr int RoadEndChild = 17;

constexpr int FirstStageScene = 1;

Handle<Object> OlderPanel() {
    return Scenes::At("CheckpointHolder/AnimationHolder");
}

} // namespace

void PlayButton::Describe(TypeInfo<PlayButton>& type) {
    type.Field("gridLayout", &PlayButton::gridLayout);
    type.Field("scrollContent", &PlayButton::scrollContent);
    type.Field("scrollRect", &PlayButton::scrollRect);
    type.Field("moneyText", &PlayButton::moneyText);
    type.Field("checkpointsPatterns", &PlayButton::checkpointsPatterns);
    type.Field("waypoints", &PlayButton::waypoints);
    type.Field("contentRoot", &PlayButton::contentRoot);
    type.Field("coinAnim", &PlayButton::coinAnim);
    type.Field("entryBlocker", &PlayButton::entryBlocker);
    type.Operation("PlayButtonPressed", &PlayButton::PlayButtonPressed);
    type.Operation("CloseCheckpointMenu", &PlayButton::CloseCheckpointMenu);
    type.Operation("SetContentHeight", &PlayButton::SetContentHeight);
    type.Operation("DisableCheckpointButtons", &PlayButton::DisableCheckpointButtons);
    type.Operation("moneyCounter", &PlayButton::moneyCounter);
    type.Static(levels);
}

void PlayButton::OnStart() {
    if (MaxStage::IsStored()) {
        currentMaxStage = MaxStage::Read();
    } else {
        // With nothing stored yet, the field's default of 1 is written, so that the first stage is
        // the current one.
        MaxStage::Write(currentMaxStage);
        Store::Save();
    }
    Log::Info("currentMaxStage {}", currentMaxStage);
    AddPages();
    NumberCheckpoints();
}

void PlayButton::AddPages() {
    // Division rounded up: stage 36 gives 71 / 36 = 1 page, and stage 37 gives 72 / 36 = 2.
    const int pages = (currentMaxStage + CheckpointsPerPage - 1) / CheckpointsPerPage;
    if (pages == 1) return;
    for (int page = 1; page < pages; ++page) {
        // The scene already holds the first page, so the loop starts at 1. Page 1 lies at -2352 +
        // 6090 = 3738 and page 2 at 9828.
        const Vec3 position{0, FirstPageY + PagePitch * static_cast<float>(page), 0};
        Log::Info("{}", position.y);
        checkpointsPatterns.push_back(checkpointsPatterns.front()->Instantiate(contentRoot->object));
        checkpointsPatterns.back()->SetLocalPosition(position);

        const Handle<Object> strip = waypoints->Instantiate(contentRoot->object);
        strip->SetLocalPosition(position);
        strip->SetSiblingIndex(waypoints->SiblingIndex() + page); // under every checkpoint
        // Each added strip but the last loses this child; with three pages, page 1 hides it and
        // page 2 keeps it.
        if (page < pages - 1) strip->Child(RoadEndChild)->SetActive(false);
    }
    contentRoot->sizeDelta.y = ScrollHeightPerPage * static_cast<float>(pages);
    contentRoot->object->Parent()->Require<ScrollView>()->SetNormalizedPosition({0, 0});
}

void PlayButton::NumberCheckpoints() {
    for (const Handle<Object>& pattern : checkpointsPatterns) {
        // The order here decides the stage numbers: page by page, and within a page all of group 0
        // before group 1. Moving a child in the pattern renumbers the map.
        for (const int group : {0, 1}) {
            for (const auto& each : pattern->Child(group)->Children())
                checkpoints.push_back(each->Require<Checkpoint>());
        }
    }
    int stage = 0;
    for (const Handle<Checkpoint>& checkpoint : checkpoints) {
        // Stages count from 1 while the list counts from 0. With a highest stage of 5, stages 1 to
        // 4 are available, 5 is current and the rest are locked.
        checkpoint->Init(++stage, this);
        if (stage < currentMaxStage) {
            checkpoint->SetAvailable();
        } else if (stage == currentMaxStage) {
            checkpoint->SetCurrent();
        } else {
            checkpoint->SetLock();
        }
    }
}

void PlayButton::ContinueFromStage(int startingStage, bool openPanel) {
    SoundManager::Instance()->Play_ButtonClick();
    // This method runs twice for one entry: a tap comes with false and gets the popup, then the
    // popup's confirmation comes back with true and pays.
    if (openPanel) {
        PayAndEnter(startingStage);
        return;
    }
    const auto popup = Common::UI::UIManager::Instance()->ShowScreen<EnterLevelUI>(0);
    const auto enter = [map = Handle(this), startingStage] { map->ContinueFromStage(startingStage, true); };
    popup->Init(StageEntry::EnergyCost, StageEntry::Cost(startingStage), enter, startingStage);
    popup->Open();
}

void PlayButton::PayAndEnter(int stage) {
    const auto wallet = CurrencyManager::Instance();
    const auto energy = EnergyManager::Instance();
    // The active blocker marks an entry already under way, so a repeated call cannot charge twice.
    // The balances are checked again here, whatever the popup showed. A lack of energy ends
    // quietly, a lack of coins with an animation.
    if (entryBlocker->IsActiveSelf() || energy->CurrentEnergy() < StageEntry::EnergyCost) return;
    if (wallet->Coin() < StageEntry::Cost(stage)) {
        coinAnim->Play("NotEnoughCoin");
        return;
    }

    // Raised before anything is taken, and not lowered again here, so the guard above holds while
    // the door closes.
    entryBlocker->SetActive(true);
    energy->PerformAction(StageEntry::EnergyCost);
    // Stage 1 costs energy but no coins, so SubCoin is skipped. Its own routine, LoadScene, counts
    // the play and resets the run.
    if (stage == 1) {
        StartLoadingScreenAnimation();
        return;
    }
    wallet->SubCoin(StageEntry::Cost(stage));
    StageEntry::CountPlay();
    EnterScene();
    Shop::LoadHeroState();
    Shop::SaveHeroState();
    // The routine begun in EnterScene waits two seconds at the door before it loads, so these
    // lines still set the run's state ahead of the new scene.
    StageEntry::ResetRun(stage, StageEntry::BossLevelsAt(stage));
}

void PlayButton::StartLoadingScreenAnimation() {
    StartRoutine(LoadScene(), "LoadScene");
    _loadingAnimator->Play("LoadingArrivalNewDoor");
}

void PlayButton::EnterScene() {
    StartRoutine(StarFromStage(), "StarFromStage");
    _loadingAnimator->Play("LoadingArrivalNewDoor");
}

Routine PlayButton::LoadScene() {
    StageEntry::CountPlay();
    // The empty braces give every boss level 1, the same as BossLevelsAt(1) works out.
    StageEntry::ResetRun(1, {});
    co_await LoadBehindDoor(FirstStageScene);
}

Routine PlayButton::StarFromStage() {
    // The bag is static, so it outlives this map, and later visits go on drawing from the same
    // one.
    co_await LoadBehindDoor(levels.Draw());
}

Routine PlayButton::LoadBehindDoor(int buildIndex) {
    co_await StageEntry::LoadBehindDoor(buildIndex);
    if (OnEnterGamePlay) OnEnterGamePlay();
}

void PlayButton::PlayButtonPressed() {
    SoundManager::Instance()->Play_ButtonClick();
    Shop::LoadHeroState();
    const auto balance = OlderPanel()->At("StarsCheckpoint/AnimationHolder/StarsNumber/StarsNumberCheckpointText");
    balance->Require<Text>()->text = std::to_string(Shop::stars);
    OlderPanel()->Require<ClipPlayer>()->Play("DailyRewardArrival");
}

void PlayButton::CloseCheckpointMenu() {
    SoundManager::Instance()->Play_ButtonClick();
    OlderPanel()->Require<ClipPlayer>()->Play("DailyRewardDeparting");
}

void PlayButton::SetContentHeight() const {
    constexpr float Margin = 50;
    const auto rows = static_cast<float>(gridLayout->object->ChildCount());
    // Each child counts as one row, so the grid must have a single column. Gaps lie only between
    // rows: three children need three cells, two spacings and the margin.
    const float height = gridLayout->cellSize.y * rows + gridLayout->spacing.y * (rows - 1) + Margin;
    scrollContent->sizeDelta = {gridLayout->object->Require<RectTransform>()->sizeDelta.x, height};
}

Routine PlayButton::moneyCounter(int kolicina) {
    Shop::LoadHeroState();
    // The label runs to the new total first, and the balance itself changes only after the count
    // has finished.
    co_await CountStars(moneyText, AddAmounts(Shop::stars, kolicina));
    Shop::AddStars(kolicina);
    _loadingAnimator->Play("LoadingArrival2New");
    StartRoutine(StarFromStage(), "StarFromStage");
}

Routine PlayButton::MoveTowardsTarget(float time, float from, float target) const {
    float elapsed = 0;
    // A time of zero or less skips the loop and jumps straight to the target.
    while (elapsed < time) {
        scrollRect->SetVerticalPosition(Lerp(from, target, elapsed / time));
        co_await NextFrame();
        elapsed += Time::Delta();
    }
    // The last frame of the loop falls short of the end, for instance at 0.98 of the way, so the
    // exact target is set here.
    scrollRect->SetVerticalPosition(target);
}
