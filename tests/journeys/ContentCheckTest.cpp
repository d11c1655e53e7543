/*
 * Removes ten templates from a copy of the assets, relaunches the game on that copy and checks
 * that the content check reports exactly those ten.
 */
#include <algorithm>
#include <filesystem>

#include "engine/resources/Content.h"
#include "platform/BuildInfo.h"
#include "support/GameTest.h"
#include "support/TemporaryFolder.h"

namespace {

using ContentCheck = GameTest;

TEST_F(ContentCheck, NamesEachTemplateThatTheCodeLoadsAndTheContentLacksByItsOwnPath) {
    const std::vector<std::string> missing{
        "UI/MainMenuView", // screens, by the classes that the code shows
        "UI/DailyUI",
        "Boss/BossTankHOLDER3", // bosses, by kind and level
        "EnemyWaves/Advanced/EnemyWaveAdvanced10",
        "TutorialEnemyWaves/Basic/EnemyWave8",
        "Bullets/SideBulletPool10", // pools, by gun and level, or by gun and bullet
        "Bullets/20/WingBulletPool",
        "TutorialBullets/TutorialSideBulletPool10",
        "Collectables/PowerUp_Armor",
        "StarHolder",
    };
    const TemporaryFolder assets;
    // Files are about to be deleted, so the work is done on a copy and the real assets stay whole.
    std::filesystem::copy(platform::BuildInfo::AssetFolder(), assets.path, std::filesystem::copy_options::recursive);
    std::vector<std::string> expected;
    for (const std::string& path : missing) {
        // remove returns false for a file that was not there, so an outdated path in the list
        // stops the test here.
        ASSERT_TRUE(std::filesystem::remove(assets / fmt::format("resources/{}.lua", path))) << path;
        expected.push_back(fmt::format("resources/{}.lua: there is no such file", path));
    }
    // The folder must be set before the relaunch.
    game.host.assetFolder = assets.path;
    game.Relaunch();

    std::vector<std::string> mistakes = Content::Current().CheckAll();
    // Both lists are sorted, so only their contents count.
    std::ranges::sort(mistakes);
    std::ranges::sort(expected);
    EXPECT_EQ(mistakes, expected);
}

} // namespace
