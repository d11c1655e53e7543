/*
 * Sells a start at a later stage. A press checks the price against the freshly loaded balance,
 * prepares the run and disables the buttons, while a routine counts the shown balance down. Only
 * after the count are the stars deducted, the door closed and the stage loaded.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/menus/MainMenuManager.h"
#include "game/menus/classic/Shop.h"
#include "game/menus/classic/StarCount.h"
#include "game/menus/map/PlayButton.h"
#include "game/menus/map/StageEntry.h"

/// A button that starts a run at a fixed stage, paid for with hangar stars.
class StartSceneFromCheckpoint final : public Behaviour {
public:
    static void Describe(TypeInfo<StartSceneFromCheckpoint>& type) {
        type.Field("startingStage", &StartSceneFromCheckpoint::startingStage);
        type.Operation("ContinueFromStage", &StartSceneFromCheckpoint::ContinueFromStage);
    }

private:
    void ContinueFromStage() {
        SoundManager::Instance()->Play_ButtonClick();
        const int price = StageEntry::Cost(startingStage);
        Log::Info("startPrice {}", price);
        Shop::LoadHeroState();
        if (Shop::stars < price) {
            Scenes::At("StarsCheckpoint/AnimationHolder")->Require<Animator>()->Play("HangarNoStars");
            return;
        }
        StageEntry::CountPlay();
        // The price goes in as a negative amount. Shop::stars itself stays unchanged until the
        // routine reaches AddStars.
        StartRoutine(moneyCounter(-price), "moneyCounter");
        Shop::SaveHeroState();
        DisableCheckpointButtons();
        // Three stages share a boss level, up to 3: stages 1 to 3 give 1, 4 to 6 give 2, and 7
        // onwards give 3.
        const int bossLevel = std::min((startingStage + 2) / 3, 3);
        StageEntry::ResetRun(startingStage, {bossLevel, bossLevel, bossLevel});
    }

    // Covers the siblings as well, so no second start can be bought during the count. Each of them
    // needs a Button.
    void DisableCheckpointButtons() const {
        for (const Handle<Object>& button : object->Parent()->Children())
            button->Require<Button>()->interactable = false;
    }

    Routine moneyCounter(int kolicina) {
        const Handle<Text> text = Scenes::At("StarsNumberCheckpointText")->Require<Text>();
        co_await CountStars(text, Shop::stars + kolicina);
        Shop::AddStars(kolicina);
        // AddStars has reloaded the stored balance, so the text is set again from the result.
        text->text = std::to_string(Shop::stars);
        Scenes::At("LoadingHolder/AnimationHolder")->Require<ClipPlayer>()->Play("LoadingArrivalNewDoor");
        StartRoutine(StarFromStage(), "StarFromStage");
    }

    static Routine StarFromStage() {
        co_await StageEntry::LoadBehindDoor(PlayButton::levels.Draw());
        // The home screen outlives scenes, and would cover the stage.
        const auto home = Scenes::FindByType<MainMenuManager>();
        // Calls a copy, which stays alive even if the callback replaces the member while it runs.
        if (home && home->OnEnterGamePlay) std::function(home->OnEnterGamePlay)();
    }

    int startingStage = 1;
};

const Registered<StartSceneFromCheckpoint> registered;
