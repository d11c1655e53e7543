/*
 * Builds one rich save by playing, then spoils it one key at a time and plays the same route again
 * from each damaged copy. Play serves both ends: it fills the save in VeteransSave and later has
 * to survive it in the test, so the keys met on the route are among those spoilt. The trace names
 * the key of a failing round.
 */
#include <climits>

#include "game/gameplay/hero/Hero.h"
#include "game/progress/CurrencyManager.h"
#include "game/progress/EnergyManager.h"
#include "game/progress/MaxStage.h"
#include "game/progress/UpgradesManager.h"
#include "harness/Autopilot.h"
#include "harness/Menus.h"
#include "harness/Widgets.h"
#include "support/GameTest.h"

namespace {

using namespace harness;
using Stored = StoreFile::Entries::mapped_type;

class SpoiltSave : public GameTest, public testing::WithParamInterface<Stored> {
protected:
    /// A save with one key of every kind in it: those that play writes, and those that only a choice does.
    StoreFile::Entries VeteransSave() {
        SaveReturningPlayer();
        MaxStage::Write(3);
        for (const char* key : {"ControlType", "SoundOn", "SixDayCount", "alreadyRated", "HIGHSCORE", "OWNED_SHIP_1"}) {
            Store::SetInt(key, 1);
        }
        Store::SetFloat("MusicOn", 0.5f);
        Store::SetString("choosenLanguage", "_en");
        Play();
        // Three keys for each of six ids, up to 18 entries, which help the save past the size the
        // test demands.
        for (const int id : {0, 1, 2, 10, 12, 27}) {
            const auto definition = UpgradesManager::Instance()->GetDefById(id);
            for (const std::string& key : {definition->LevelKey(), definition->UnlockKey(), definition->Key})
                Store::SetInt(key, 1);
        }
        Store::SetInt("SELECTED_BULLET", 12);
        game.Relaunch();
        return game.storeFile.saved;
    }

    /// From the launch, by way of the upgrades, into the first stage and its slow-motion screen.
    void Play() {
        game.Open("Splash");
        ReachHome(game);
        TapWidget(game, "Tiles/Upgrades");
        ClosePopup(game, "UpgradesUI");
        EnergyManager::Instance()->SetCurrentEnergy(EnergyManager::MaxEnergy); // none at all is a valid amount
        EnterStage(game, 1);
        Autopilot(game).Fly(4);
        game.Release();
        game.Run(0.2f);
        EXPECT_FALSE(Hero::Instance()->IsDead());
    }
};

TEST_P(SpoiltSave, AnyOneKeyCanHoldNonsenseAndTheGameStillPlays) {
    const StoreFile::Entries sound = VeteransSave();
    // Stops a nearly empty save from letting the loop pass without proving much.
    ASSERT_GT(sound.size(), 40U);
    for (const auto& entry : sound) {
        SCOPED_TRACE(entry.first);
        // Starting from the sound copy drops what the last round's play wrote, so exactly one key
        // is wrong in a round.
        game.storeFile.saved = sound;
        game.storeFile.saved[entry.first] = GetParam();
        game.Crash();
        EXPECT_NO_THROW(Play());
        EXPECT_EQ(game.TakeErrors(), std::vector<std::string>());
    }
}

// The type varies as well as the value, so a key written as a number may come back as text. -3e38f
// is close to the lowest float and far outside the range of an int.
INSTANTIATE_TEST_SUITE_P(Values, SpoiltSave,
                         testing::Values(Stored(INT_MIN), Stored(INT_MAX), Stored(-3e38f), Stored(""),
                                         Stored("-1#99999999999999999999#\xff<color=")));

} // namespace
