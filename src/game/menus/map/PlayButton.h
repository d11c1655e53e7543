#pragma once

#include <functional>
#include <vector>

#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "game/gameplay/stage/SceneBag.h"
#include "game/menus/map/Checkpoint.h"

/// The map's controller. It lays out as many pages of checkpoints as the highest stage needs, and starts the runs.
class PlayButton final : public Behaviour {
public:
    static void Describe(TypeInfo<PlayButton>& type);

    /// With `openPanel` false it shows the cost; with true it pays and enters, if energy and coins both suffice.
    void ContinueFromStage(int startingStage, bool openPanel);
    /// These shut the door, on the way to the first stage and to a later one.
    void StartLoadingScreenAnimation();
    void EnterScene();
    Routine LoadScene();
    Routine StarFromStage();

    // For the older checkpoint panel
    static void PlayButtonPressed();
    static void CloseCheckpointMenu();
    void SetContentHeight() const;
    void DisableCheckpointButtons() const {}
    /// Counts the older star balance up or down by `kolicina`, then enters a stage.
    Routine moneyCounter(int kolicina);
    /// Scrolls from one vertical position to another in `time` seconds.
    Routine MoveTowardsTarget(float time, float from, float target) const;

    static inline SceneBag levels;

    /// Called once the stage's scene is loading.
    std::function<void()> OnEnterGamePlay;
    /// The application's loading door. The main menu switcher hands it over before the first update.
    Handle<ClipPlayer> _loadingAnimator;

private:
    void OnStart() override;
    void AddPages();
    void NumberCheckpoints();
    void PayAndEnter(int stage);
    Routine LoadBehindDoor(int buildIndex);

    int currentMaxStage = 1;
    Handle<GridLayoutGroup> gridLayout;
    Handle<RectTransform> scrollContent;
    Handle<ScrollView> scrollRect;
    Handle<Text> moneyText;
    std::vector<Handle<Checkpoint>> checkpoints;
    std::vector<Handle<Object>> checkpointsPatterns; // one for each page
    Handle<Object> waypoints;                        // the first page's landscape
    Handle<RectTransform> contentRoot;
    Handle<ClipPlayer> coinAnim;
    Handle<Object> entryBlocker; // active from a paid entry on, to keep the pointer and other popups away
};
