#pragma once

#include <string>

#include "game/core/Prelude.h"

/// Which screen of a flight is on top; the back key goes by it.
enum class Popup {
    Playing,    ///< also in the slow motion that lifting the finger brings
    SlowMotion, ///< after a pause
    Pause,
    KeepPlaying,
    GameOver,
    Confirmation, ///< also before the start, and after the boss's death
    NoVideo,
};

/// What the screens of a stage and of the tutorial share: the five panels, of which the canvas shows one at a time, and
/// the two ways out behind the loading door.
class StagePopUps : public Behaviour {
public:
    static void Describe(TypeInfo<StagePopUps>& type);
    static Handle<StagePopUps> Instance();

    // The class-wide fields of this kind of screens.
    virtual Popup& PopupType() = 0;
    virtual bool& GameStarted() = 0;

    /// Shows the HUD.
    void ShowMenu();
    virtual void ShowSlowTimeScreen() = 0;
    void ShowPauseScreen();
    /// Goes on in slow motion, which the next touch ends.
    void ResumeGameFromPause();
    virtual void ResumeGame();
    /// Shows the HUD if this run has not had it yet.
    Routine Resume();

    virtual void ShowKeepPlayingScreen();
    virtual int CalculateStarsForKeepPlaying() const = 0;
    virtual void ShowGameOverScreen();

    virtual void LoadMainScene();
    void RestartGame();
    /// Closes the loading door and then loads a scene. Only the first call counts.
    void Leave(std::string scene);
    static void CloseDoor();
    bool IsLeaving() const { return leaving; }

    bool bossDestroyed = false;

protected:
    /// The price of keeping a run going grows with the stage and the distance flown in it.
    static int KeepPlayingPrice(int stagePrice, int stage, int terrainsPassed);

    void OnCreate() override;
    void OnDestroy() override;
    void ShowPanel(Handle<Object> panel) const;
    /// Keeps touches from ending the pause, and brings up the choice of controls.
    void SetPaused(bool value);

    /// Half a second after the HUD was first shown.
    virtual void OnFlightBegun() {}
    virtual void OnResumedFromPause() {}
    /// As the next scene is about to be loaded.
    virtual void OnDoorClosed() {}
    virtual void ResetRun() = 0;

    Handle<Object> resume, slowTimeMenu, pauseMenu, keepPlayingMenu, gameOverMenu;
    bool paused = false;

private:
    void ResumeFromPause();
    Routine LoadMain();
    Routine Restart();
    Routine CloseDoorAndLoad(std::string scene);

    static inline Handle<StagePopUps> instance;

    Handle<Object> menuMngr;
    bool leaving = false;
    bool isRestart = false;
};
